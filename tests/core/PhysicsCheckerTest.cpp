/*
 * Checks how PhysicsChecker hands the saved levels to a list of tools, choosing each level by the
 * tool's fizikName. Fake tools record every SetLevel call, and the test compares those records
 * with a table of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PhysicLevels.h"
#include "core/stage/IUpgradeable.h"
#include "core/stage/PhysicsChecker.h"

namespace {

// Keeps each level it receives, so a second call would show up as well as a wrong value.
struct FakeTool : IUpgradeable {
    explicit FakeTool(const char* n) : name(n) {}
    const char* fizikName() const override { return name; }
    void SetLevel(int _level) override { levels.push_back(_level); }
    const char* name;
    std::vector<int> levels;
};

struct NameCase {
    const char* name;
    int level;  // -1: SetLevel is not called
};

TEST(PhysicsCheckerTest, EachToolNameGetsItsOwnSavedLevelAndOtherNamesNone) {
    // Eight different values, so a level taken from the wrong member cannot match by chance.
    PhysicLevels saved{10, 11, 12, 13, 14, 15, 16, 17};
    // "foam" and "wash" share level 16. Matching is by exact case, so "Paint" gets nothing, and
    // neither does an empty or null name.
    const NameCase cases[] = {
        {"grind", 10}, {"paint", 11}, {"hammer", 12}, {"screw", 13}, {"laser", 14}, {"scrape", 15},
        {"foam", 16},  {"wash", 16},  {"lever", 17},  {"cable", -1}, {"move", -1},  {"placement", -1},
        {"extra", -1}, {"Paint", -1}, {"", -1},       {nullptr, -1},
    };
    std::vector<FakeTool> tools;
    for (const NameCase& c : cases) tools.emplace_back(c.name);
    // Pointers are taken only once tools is full, because a growing vector moves its elements.
    std::vector<IUpgradeable*> list;
    for (FakeTool& tool : tools) list.push_back(&tool);

    PhysicsChecker(list).SetPhysicLevels(saved);

    for (size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(cases[i].name ? cases[i].name : "(none)");
        if (cases[i].level < 0)
            EXPECT_TRUE(tools[i].levels.empty());
        else
            EXPECT_EQ(tools[i].levels, std::vector<int>{cases[i].level});
    }
}

}  // namespace
