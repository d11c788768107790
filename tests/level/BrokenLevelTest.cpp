/*
 * Plays the same two-stage level once per case, each time with a different singleton left out, and
 * compares the missing-singleton lines in the log with the callers expected to report it. Each
 * round clears the log and the reported callers first, then builds the level, finishes its stages
 * and waits for the sale. The scene must be the auction every time, so an absent singleton may
 * cost a log line but not the level's progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "support/LevelFixture.h"
#include "support/TestStage.h"

namespace {

using game_testing::TestLevel;
using Stage = game_testing::TestLevel::Stage;

constexpr int kEndFrames = 60 * 10;

class BrokenLevelTest : public game_testing::LevelFixture {
  protected:
    // Plays a two-stage level, the first owning a bar segment, through to the sale.
    void PlayToTheSale() {
        level.stages = {Stage().Segment(), Stage()};
        Load();
        for (int i = 0; i < 2; ++i) {
            // A failed ASSERT returns from this helper only, so the calling test goes on and its
            // own scene check fails as well.
            ASSERT_GT(FramesUntil([i] { return StageActive(i); }), 0) << "stage " << i;
            TestLevel::StageMechanic(i)->Finish();
        }
        ASSERT_GT(FramesUntil([] { return engine::SceneManager::IsLoadPending(); }, kEndFrames), 0);
        // The load is still pending here; one more frame lets the scene change that the caller
        // checks.
        harness.Step();
    }

    static std::vector<std::string> MissingLines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::Log::Lines())
            if (line.text.starts_with("Missing ")) lines.push_back(line.text);
        // Sorting makes the comparison ignore the order of reports but keeps duplicates, so a
        // caller logged twice fails the test.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

struct BrokenCase {
    const char* leftOut;
    std::vector<const char*> callers;  // each named once, whatever the frames it asked in
};

TEST_F(BrokenLevelTest, ALevelWithoutOneOfItsSingletonsNamesItOncePerCallerAndStillReachesTheSale) {
    const BrokenCase cases[] = {
        {"", {}},
        {"LevelBar", {"UIManager::Start", "StageManager::WaitForSparkles"}},
        {"UIManager", {"GameManager::GameSetup", "StageManager::NextStage", "StageManager::GameOver"}},
        {"HapticManager", {"StageManager::NextStage"}},
        {"AudioManager", {"GameManager::StageEffect", "StageManager::GameOver"}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(*c.leftOut ? std::string("without ") + c.leftOut : std::string("whole"));
        engine::Log::Clear();
        // Reports are made once per caller, so that memory is reset together with the log and each
        // round starts from nothing reported.
        SceneSingleton::ForgetReported();
        level.leftOut = c.leftOut;
        PlayToTheSale();
        EXPECT_EQ(Scene(), "Auction");
        std::vector<std::string> expected;
        for (const char* caller : c.callers)
            expected.push_back(SceneSingleton::MissingLine(c.leftOut, caller));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(MissingLines(), expected);
    }
}

}  // namespace
