/*
 * Checks what loading a level does to its stages: their numbering, their place on the progress bar
 * and the tool level they get from the saved data. Every test fills level.stages, and
 * Data().physicLevels where a tool matters, before it calls Load(). After that it reads what the
 * test mechanics recorded, such as order, selected index and call counts.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "platform/Log.h"
#include "support/LevelFixture.h"
#include "support/TestStage.h"
#include "support/TestToolStage.h"

namespace {

using game_testing::TestLevel;
using game_testing::TestToolStage;
using Stage = game_testing::TestLevel::Stage;

class StageRegistrationTest : public game_testing::LevelFixture {
  protected:
    static TestToolStage* Tool(int index) {
        // The cast gives null when the stage's mechanic is not a TestToolStage, and callers use
        // the result unchecked, so ask just for stages built with Tools().
        return dynamic_cast<TestToolStage*>(TestLevel::StageMechanic(index));
    }
};

TEST_F(StageRegistrationTest, StagesAreNumberedAndOnlySegmentOwnersCountOnTheBar) {
    level.stages = {Stage().Segment(true), Stage().Segment(false), Stage().Segment(true).InChild(),
                    Stage().Segment(true)};
    Load();
    const bool owns[] = {true, false, true, true};
    // Stage 1 owns no segment: it reads 0 and uses up no number, so the owners 0, 2 and 3 get 0, 1
    // and 2.
    const int progressOrder[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        game_testing::TestStage* mechanic = TestLevel::StageMechanic(i);
        EXPECT_EQ(mechanic->StageOrder(), i);
        EXPECT_EQ(mechanic->StageProgress(), owns[i]);
        EXPECT_EQ(mechanic->ProgressOrder(), progressOrder[i]);
    }
}

TEST_F(StageRegistrationTest, FoamAndWashBothTakeTheSharedToolLevel) {
    Data().physicLevels.foamAndWashLevel = 2;
    level.stages = {Stage().Named("foam").Tools(3), Stage().Named("wash").Tools(3)};
    Load();
    EXPECT_EQ(Tool(0)->SelectedIndex(), 2);
    EXPECT_EQ(Tool(1)->SelectedIndex(), 2);
}

TEST_F(StageRegistrationTest, AToolBelowASwitchedOffStageStillGetsItsLevelBeforeTheStageRuns) {
    Data().physicLevels.grindLevel = 1;
    level.stages = {Stage().Named("grind").Tools(2).InChild()};
    Load();
    EXPECT_EQ(Tool(0)->setLevelCalls, 1);
    EXPECT_EQ(Tool(0)->SelectedIndex(), 1);
    EXPECT_EQ(Tool(0)->updates, 0);
}

TEST_F(StageRegistrationTest, ASavedLevelPastTheRecordsUsesTheLastAndLogsIt) {
    Data().physicLevels.grindLevel = 5;
    level.stages = {Stage().Named("grind").Tools(3)};
    Load();
    EXPECT_EQ(Tool(0)->SelectedIndex(), 2);
    EXPECT_EQ(engine::Log::Count("5 grind level countu BUYUKMUS"), 1);
}

TEST_F(StageRegistrationTest, StagesWithoutAToolAreRegisteredButGetNoToolLevel) {
    // The listed levels are all 1 rather than 0, so a level handed out by mistake would differ
    // from a fresh save.
    Data().physicLevels = PhysicLevels{1, 1, 1, 1, 1, 1, 1, 1};
    level.stages = {Stage().Named("cable").Tools(2).Segment(), Stage().Named("move").Tools(2),
                    Stage().Named("placement").Tools(2).Segment(), Stage().Named("extra").Tools(2)};
    Load();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Tool(i)->StageOrder(), i);
        EXPECT_EQ(Tool(i)->setLevelCalls, 0);
    }
    EXPECT_EQ(Tool(2)->ProgressOrder(), 1);
}

}  // namespace
