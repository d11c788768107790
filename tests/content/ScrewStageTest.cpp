/*
 * Loads a level with wheel changes and checks how its nut stages are set up, without playing them.
 * LoadWheelLevel stores the wanted tool level, loads the scene and collects the screw stages in
 * playing order; the tests then compare their links, nuts and tool models. The order matters,
 * since the checks tell removal from fitting by a stage's place in that list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/car/CarModelCatalog.h"
#include "core/GameData.h"
#include "level/StageManager.h"
#include "mechanics/ScrewPhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "support/LevelFixture.h"

namespace {

using engine::GameObject;

// A level that changes two wheels, as the catalogue builds it: nuts off first, new nuts on after
// the new wheels.
class ScrewStageTest : public game_testing::LevelFixture {
  protected:
    // The scene number is one higher than the car's catalogue index: level 39 plays car 38.
    static constexpr const char* kScene = "Level 39";
    static constexpr int kCar = 38;

    // The tool level has to be stored before the scene loads, because the stages choose their tool
    // from it as they start. Stages without a ScrewPhysic are skipped, so an index into the result
    // is not an index into the runner's list.
    std::vector<ScrewPhysic*> LoadWheelLevel(int screwLevel) {
        Data().physicLevels.screwLevel = screwLevel;
        harness.Load(kScene);
        harness.Step(2);
        std::vector<ScrewPhysic*> stages;
        for (GameObject* stage : Runner().stages)
            if (auto* screw = stage->GetComponent<ScrewPhysic>()) stages.push_back(screw);
        return stages;
    }
};

TEST_F(ScrewStageTest, WheelNutsComeOffBeforeTheWheelsAndGoOnAfterInTwoRunsOfTwo) {
    std::vector<ScrewPhysic*> stages = LoadWheelLevel(0);
    ASSERT_EQ(stages.size(), 4u);
    const int nuts = content::CarModelCatalog::Get(kCar).nuts;
    const GameObject* mount = GameObject::Find("Car Mount");
    ASSERT_NE(mount, nullptr);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("screw stage " + std::to_string(i));
        const ScrewPhysic& stage = *stages[i];
        // Of the four stages, 0 and 1 take nuts off and 2 and 3 put new ones on.
        const bool removal = i < 2;
        EXPECT_EQ(stage.take, removal);
        EXPECT_EQ(stage.wheelEffect > 0, !removal) << "new nuts turn their wheel on";
        EXPECT_EQ(stage.ScrewCount(), nuts);
        // The run the stage shares its bar segment with: the two stages of the same form.
        ASSERT_EQ(stage.screwFiziks.size(), 2u);
        // Each pair names its first stage as the head of the run and its second as
        // progressliScrew: stages 0 and 1 for removal, 2 and 3 for fitting.
        EXPECT_EQ(stage.screwFiziks[0], stages[removal ? 0 : 2]);
        EXPECT_EQ(stage.progressliScrew, stages[removal ? 1 : 3]);
        for (engine::Transform* nut : stage.Screws) {
            EXPECT_EQ(nut->parent(), &mount->transform()) << "handed to the car's mount at level start";
            EXPECT_EQ(nut->gameObject()->activeSelf(), removal) << "new nuts wait hidden";
            const auto* body = nut->gameObject()->GetComponent<engine::Rigidbody>();
            EXPECT_EQ(body != nullptr, removal) << "only loosened nuts drop";
            // New nuts have no body, so the null test comes first and lets them pass.
            EXPECT_TRUE(!body || body->isKinematic) << "and stay put until they are out";
        }
    }
    // The runner's list holds one other stage ahead of the first screw stage, hence index 1
    // against index 0.
    EXPECT_EQ(Runner().stages[1]->GetComponent<ScrewPhysic>(), stages[0])
        << "the level starts with nuts coming off";
}

// Each tool level shows its own screwdriver model and only that one.
TEST_F(ScrewStageTest, EachToolLevelShowsItsOwnScrewdriver) {
    // Names are gathered over three separate loads. Three distinct names at the end prove that no
    // two tool levels share a model, which the checks within one load cannot show.
    std::set<std::string> shown;
    for (int level = 0; level < 3; ++level) {
        std::vector<ScrewPhysic*> stages = LoadWheelLevel(level);
        ASSERT_FALSE(stages.empty());
        const ScrewPhysic& stage = *stages[0];
        ASSERT_EQ(stage.screwLevelDatas.size(), 3u);
        int active = 0;
        for (const ScrewLevelData& record : stage.screwLevelDatas) active += record.meshObj->activeSelf();
        EXPECT_EQ(active, 1);
        ASSERT_NE(stage.selectedScrewLevelData, nullptr);
        EXPECT_TRUE(stage.selectedScrewLevelData->meshObj->activeSelf());
        shown.insert(stage.selectedScrewLevelData->meshObj->name);
    }
    EXPECT_EQ(shown.size(), 3u);
}

}  // namespace
