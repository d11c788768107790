/*
 * Checks how a saved level is turned into one tool record. RecordIndex clamps the level into the
 * range of the records and logs an error when it had to. Select uses a record's model and
 * callbacks to show the chosen tool, and returns a pointer to its record, or null when there are
 * no records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/PhysicLevelData.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"

namespace {

struct IndexCase {
    int level;
    int records;
    int index;
    const char* log;  // nullptr: nothing logged
};

TEST(ToolLevelTest, ASavedLevelSelectsItsRecordOrTheNearestEndAfterALogLine) {
    // The last valid index is records - 1, so level 3 of 3 is the first one too high and falls
    // back to 2. The log line carries the level as it was saved, not the clamped index.
    const IndexCase cases[] = {
        {0, 3, 0, nullptr},
        {2, 3, 2, nullptr},
        {3, 3, 2, "3 grind level countu BUYUKMUS"},
        {5, 3, 2, "5 grind level countu BUYUKMUS"},
        {-1, 3, 0, "-1 grind level num 0dan küçük"},
        {-7, 1, 0, "-7 grind level num 0dan küçük"},
        {0, 1, 0, nullptr},
    };
    engine::Log::SetEcho(false);
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " of " + std::to_string(c.records));
        // Clearing per case makes the count of one line below belong to this level alone.
        engine::Log::Clear();
        EXPECT_EQ(ToolLevel::RecordIndex(c.level, c.records), c.index);
        if (c.log) {
            ASSERT_EQ(engine::Log::Lines().size(), 1u);
            EXPECT_EQ(engine::Log::Lines()[0].text, c.log);
            EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Error);
        } else {
            EXPECT_TRUE(engine::Log::Lines().empty());
        }
    }
    engine::Log::SetEcho(true);
}

TEST(ToolLevelTest, WithoutRecordsNothingIsSelected) {
    engine::Harness h;
    engine::Log::SetEcho(false);
    std::vector<PhysicLevelData> none;
    EXPECT_EQ(ToolLevel::Select(none, 0), nullptr);
    engine::Log::SetEcho(true);
}

// A record type derived from PhysicLevelData, so the test shows that the callbacks and the result
// keep the mechanic's own type.
struct Effects : PhysicLevelData {
    engine::GameObject* jet = nullptr;
};

TEST(ToolLevelTest, OnlyTheSelectedRecordsModelAndTheEffectsTheMechanicUsesAreShown) {
    engine::Harness h;
    std::vector<Effects> records(3);
    for (int i = 0; i < 3; ++i) {
        records[i].meshObj = engine::GameObject::Create("Model" + std::to_string(i));
        records[i].jet = engine::GameObject::Create("Jet" + std::to_string(i));
    }
    engine::GameObject* working = nullptr;
    // The first callback switches a jet off, the second switches it on and remembers it. For the
    // selected record the second must have the last word, or its jet would end up hidden.
    Effects* selected = ToolLevel::Select(
        records, 1, [](Effects& r) { ToolLevel::Show(r.jet, false); },
        [&working](Effects& r) {
            ToolLevel::Show(r.jet, true);
            working = r.jet;
        });
    // The result points into the vector itself, so it stays valid just as long as the vector does
    // not reallocate.
    ASSERT_EQ(selected, &records[1]);
    EXPECT_EQ(working, records[1].jet);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].meshObj->activeSelf(), i == 1);
        EXPECT_EQ(records[i].jet->activeSelf(), i == 1);
    }
}

}  // namespace
