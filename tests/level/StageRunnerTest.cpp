/*
 * Checks the timing and side effects of running a level's stages one after another. A test
 * describes its stages in level.stages, calls Load(), and then counts frames of 1/60 s until a
 * stage object becomes active; finishing a stage's mechanic hands control to the next stage.
 * Between the two may lie a pause after a completed segment and a camera flight to the next view,
 * and the tests pin how these add up. Everything that shapes the level, including remote values
 * and the stored level, must be set before Load().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/VectorMath.h"
#include "support/LevelFixture.h"
#include "support/TestStage.h"

namespace {

using engine::Vector3;
using game_testing::TestLevel;
using Stage = game_testing::TestLevel::Stage;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCamSpeed = 6.5f;  // the runner's camera speed, units per second

int FramesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / kFrame));
}

class StageRunnerTest : public game_testing::LevelFixture {
  protected:
    static Vector3 CameraPosition() { return TestLevel::Camera()->transform().position(); }
    // A camera point one second of flight from the camera's start.
    Vector3 OneSecondAway() const { return level.cameraStart + Vector3(0, 0, kCamSpeed); }
    // The stage must not be on already, and -1 means it never came on. A failed ASSERT leaves only
    // this helper, so the calling test still runs on.
    void RunUntilStageOn(int index) {
        ASSERT_GT(FramesUntil([index] { return StageActive(index); }), 0);
    }
};

TEST_F(StageRunnerTest, TheFirstStageStartsTwoFramesAfterTheSceneThenHalfASecondLater) {
    level.stages = {Stage(), Stage()};
    Load();
    // Two frames plus 30 for the half second make 32.
    EXPECT_EQ(FramesUntil([] { return StageActive(0); }), 2 + FramesOf(0.5f));
    EXPECT_FALSE(StageActive(1));
    // The index already points at the next stage while stage 0 is running.
    EXPECT_EQ(Runner().currentStageID, 1);
}

TEST_F(StageRunnerTest, TheFirstStageAlsoWaitsForTheCameraToReachItsView) {
    level.stages = {Stage().View(OneSecondAway())};
    Load();
    // The condition is never true, so this simply runs 32 frames, the time after which a stage
    // without a view would have started; -1 is the expected answer.
    ASSERT_EQ(FramesUntil([] { return false; }, 2 + FramesOf(0.5f)), -1);
    EXPECT_TRUE(engine::Vec3::Approximately(CameraPosition(), level.cameraStart))
        << "moved before the half second";
    EXPECT_FALSE(StageActive(0));

    // The flight starts only now: 6.5 units at 6.5 units per second take 60 frames, with two
    // frames allowed for the arrival.
    EXPECT_NEAR(FramesUntil([] { return StageActive(0); }), FramesOf(1.0f), 2);
    EXPECT_TRUE(engine::Vec3::Approximately(CameraPosition(), *level.stages[0].camPos));
}

// Each stage writes a trace line when it starts and when it hands on: "end" from its mechanic,
// "skip" from the skip button.
TEST_F(StageRunnerTest, StagesAreTracedAsTheyStartEndAndAreSkipped) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(engine::Trace::Open(dir.File("trace.jsonl"), nullptr));
    level.stages = {Stage().Named("paint").Segment(), Stage().Named("move"),
                    Stage().Named("grind").Segment()};
    Load();
    RunUntilStageOn(0);
    TestLevel::StageMechanic(0)->Finish();
    RunUntilStageOn(1);
    TestLevel::StageMechanic(1)->Finish();
    RunUntilStageOn(2);
    Runner().SkipStage();
    FramesUntil([] { return false; }, 120);
    // The trace is closed before it is read back, so that no line is still waiting to be written.
    engine::Trace::Close();

    std::vector<std::string> seen;
    std::ifstream in(dir.File("trace.jsonl"));
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::json::parse(line);
        if (json["event"] != "stage") continue;
        EXPECT_EQ(json["scene"], engine::SceneManager::GetActiveSceneName());
        seen.push_back(json["state"].get<std::string>() + " " + json["mechanic"].get<std::string>() + " " +
                       std::to_string(json["order"].get<int>()));
    }
    // The last number is not the stage index: "move", the second stage, owns no segment and is
    // still traced as 0, while "grind", the third stage, is 1 as the second segment.
    EXPECT_EQ(seen, (std::vector<std::string>{"start paint 0", "end paint 0", "start move 0", "end move 0",
                                              "start grind 1", "skip grind 1"}));
}

struct NextStartCase {
    const char* what;
    bool finishedOwnsSegment;
    bool nextHasView;  // the next stage's camera point is a second of flight away
    bool notWait;
    float seconds;     // from the NextStage call until the next stage is on
    bool cameraThere;  // the camera has reached the next view by then
};

// GoogleTest finds this overload through the parameter's namespace and prints the text for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const NextStartCase& c, std::ostream* os) {
    *os << c.what;
}

class NextStageStartTest : public StageRunnerTest, public ::testing::WithParamInterface<NextStartCase> {};

TEST_P(NextStageStartTest, StartsAfterTheSegmentEffectAndTheCameraFlightOnly) {
    const NextStartCase& c = GetParam();
    // NoWait is set on the finished stage, not on the one that waits. The pauses add up: a segment
    // and a view take 0.8 + 1.0 = 1.8 s, or 108 frames, and NoWait removes only the flight's
    // share.
    level.stages = {Stage().Segment(c.finishedOwnsSegment).NoWait(c.notWait), Stage()};
    if (c.nextHasView) level.stages[1].View(OneSecondAway());
    Load();
    RunUntilStageOn(0);

    TestLevel::StageMechanic(0)->Finish();
    EXPECT_FALSE(StageActive(0));
    // With nothing to wait for, the next stage comes on inside Finish() itself, which counts as 0
    // frames.
    int frames = StageActive(1) ? 0 : FramesUntil([] { return StageActive(1); });
    // Only a start that waits for the flight gets two frames of tolerance; the others must match
    // exactly.
    EXPECT_NEAR(frames, FramesOf(c.seconds), c.nextHasView && !c.notWait ? 2 : 0);
    if (c.nextHasView) {
        EXPECT_EQ(engine::Vec3::Approximately(CameraPosition(), *level.stages[1].camPos), c.cameraThere);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextStageStartTest,
    ::testing::Values(NextStartCase{"no segment, no view: at once", false, false, false, 0, false},
                      NextStartCase{"segment, no view: 0.8 s", true, false, false, 0.8f, false},
                      NextStartCase{"no segment, a view: the flight", false, true, false, 1.0f, true},
                      NextStartCase{"segment and a view: both", true, true, false, 1.8f, true},
                      NextStartCase{"NotWait: at once, the camera still flying", false, true, true, 0, false},
                      NextStartCase{"NotWait after a segment: the 0.8 s only", true, true, true, 0.8f,
                                    false}));

// The 0.8 s after a segment is real time, the other waits game time: at time scale 1.2 they part.
TEST_F(StageRunnerTest, AtTheFasterClockTheSegmentPauseStaysInRealTime) {
    Remote("int_type", 2);
    Data().level = 4;
    level.stages = {Stage().Segment(), Stage()};
    Load();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.2f);
    // Game time runs 1.2 times faster, so the half second shrinks to 25 frames, and the start is
    // expected near frame 27.
    EXPECT_NEAR(FramesUntil([] { return StageActive(0); }), 2 + FramesOf(0.5f / 1.2f), 1);

    TestLevel::StageMechanic(0)->Finish();
    // In game time the 0.8 s would pass in 40 frames; the expected 48 show that this pause ignores
    // the time scale.
    EXPECT_EQ(FramesUntil([] { return StageActive(1); }), FramesOf(0.8f));
}

// The faster clock needs both conditions: variant 2 and a stored level from 0 to 10. Level 11 and
// the other variants stay at 1.0.
struct TimeScaleCase {
    int reklamAB;
    int level;
    float timeScale;
};

void PrintTo(const TimeScaleCase& c, std::ostream* os) {
    *os << "reklamAB " << c.reklamAB << ", level " << c.level;
}

class LevelTimeScaleTest : public StageRunnerTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(LevelTimeScaleTest, TheFirstElevenLevelsRunFasterUnderVariantTwoForTheRestOfTheRun) {
    const TimeScaleCase& c = GetParam();
    Remote("int_type", c.reklamAB);
    Data().level = c.level;
    level.stages = {Stage()};
    Load();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);

    engine::SceneManager::LoadScene("Auction");
    harness.Step(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale) << "the clock is never set back";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelTimeScaleTest,
                         ::testing::Values(TimeScaleCase{2, 0, 1.2f}, TimeScaleCase{2, 10, 1.2f},
                                           TimeScaleCase{2, 11, 1.0f}, TimeScaleCase{1, 3, 1.0f},
                                           TimeScaleCase{0, 3, 1.0f}));

TEST_F(StageRunnerTest, ACompletedSegmentShowsTheStagePassEffectForSevenTenthsOfASecond) {
    level.stages = {Stage().Segment(), Stage()};
    Load();
    RunUntilStageOn(0);
    engine::GameObject* effect = TestLevel::Camera()->transform().Find("StagePassEffect")->gameObject();
    ASSERT_FALSE(effect->activeSelf());

    TestLevel::StageMechanic(0)->Finish();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(Runner().currentProgressBarID, 1);
    // The effect is gone after 42 frames, 6 before the 48-frame segment pause ends, so it no
    // longer shows when the next stage starts.
    EXPECT_EQ(FramesUntil([effect] { return !effect->activeSelf(); }), FramesOf(0.7f));
}

TEST_F(StageRunnerTest, AStageWithoutASegmentCompletesNoSegment) {
    level.stages = {Stage(), Stage().Segment(), Stage()};
    Load();
    RunUntilStageOn(0);
    TestLevel::StageMechanic(0)->Finish();
    EXPECT_EQ(Runner().currentProgressBarID, 0);
    RunUntilStageOn(1);
    TestLevel::StageMechanic(1)->Finish();
    // Two stages are finished by now but only one owned a segment, so the bar has moved once.
    EXPECT_EQ(Runner().currentProgressBarID, 1);
}

TEST_F(StageRunnerTest, GrindAndPaintViewsPutTheCubeOnTheViewAxisAndOtherStagesHideIt) {
    level.stages = {Stage().Named("grind").View(Vector3(0, 0, -8)),
                    Stage().Named("extra").View(Vector3(0, 6, -8)),
                    Stage().Named("paint").View(Vector3(0, 3, -4))};
    level.grindPaintDis = 1;
    Load();
    RunUntilStageOn(0);
    engine::GameObject* cube = TestLevel::Camera()->transform().Find("Cube")->gameObject();
    EXPECT_TRUE(cube->activeSelf());
    // The expected depth is the view's distance from the origin minus grindPaintDis: 8 - 1 = 7
    // here, and for the paint view at (0, 3, -4) the distance is 5, giving 4.
    EXPECT_NEAR(cube->transform().localPosition().z, 8 - 1, 1e-4);

    TestLevel::StageMechanic(0)->Finish();
    EXPECT_FALSE(cube->activeSelf());
    RunUntilStageOn(1);
    TestLevel::StageMechanic(1)->Finish();
    // The cube is set as soon as the previous stage hands over, before the paint stage itself has
    // been waited for.
    EXPECT_TRUE(cube->activeSelf());
    EXPECT_NEAR(cube->transform().localPosition().z, 5 - 1, 1e-4);
}

TEST_F(StageRunnerTest, CameraReadinessFollowsThePositionOnly) {
    level.stages = {Stage()};
    Load();
    harness.Step();
    CamMove& mover = *CamMove::instance;
    ASSERT_TRUE(mover.ready);
    engine::Quaternion turned = engine::Quat::Euler(0, 90, 0);
    mover.SetCameraTransform(CameraPosition(), turned, kCamSpeed, 4);
    harness.Step();
    EXPECT_TRUE(mover.ready);
    // Shows that the turn is still under way, so ready stayed true although the rotation has not
    // arrived.
    EXPECT_FALSE(engine::Quat::Approximately(TestLevel::Camera()->transform().rotation(), turned));

    mover.SetCameraTransform(CameraPosition() + Vector3(1, 0, 0), turned, kCamSpeed, 4);
    harness.Step();
    // One frame covers about 0.11 of the 1 unit asked for, so the camera cannot be there yet.
    EXPECT_FALSE(mover.ready);
}

TEST_F(StageRunnerTest, ARewardedSceneWaitsForItsOfferBeforeTheFirstStage) {
    level.sceneType = SceneType::Rewarded;
    level.stages = {Stage()};
    Load();
    // Three seconds is far beyond the 32 frames an ordinary level needs, so the stage is held back
    // and not merely late.
    EXPECT_EQ(FramesUntil([] { return StageActive(0); }, 3 * 60), -1);

    GameManager::instance->StageManagerStart();
    // The explicit start needs one frame before the half second, where a level that starts by
    // itself needs two.
    EXPECT_EQ(FramesUntil([] { return StageActive(0); }), 1 + FramesOf(0.5f));
}

}  // namespace
