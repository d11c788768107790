/*
 * Runs a stage made of a list of functions, swapping objects or turning the stand, and checks what
 * they do to the scene and when the stage ends. LoadExtra builds the scene and hands the list and
 * its settings to the stage, so they must be final before the level loads. The table of cases
 * measures the end in unscaled time, while the other tests look at the parts, the stand and the
 * stage runner afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "ScriptedStageFixture.h"
#include "mechanics/ExtraPhysic.h"
#include "mechanics/Stand.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"

namespace {

using engine::GameObject;
using engine::Quat;
using Function = ExtraPhysic::FunctionType;
using Stage = game_testing::TestLevel::Stage;

using mechanics_testing::kFrame;

class ExtraPhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    // The level's stand gets its turntable; the stage shows a new part and hides an old one.
    void LoadExtra(std::vector<Function> functions, C_StandRotation rotation = {}, bool notWait = false) {
        LoadWith([=, this](GameObject& stage) {
            stand = GameObject::Find("Stand")->AddComponent<Stand>();
            // The stand starts at 90 degrees, away from the 180 that the half turn must reach, so
            // a stand that never moved would be noticed.
            stand->transform().SetRotation(Quat::Euler(0, 90, 0));
            oldPart = GameObject::Create("OldBumper");
            newPart = GameObject::Create("NewBumper");
            newPart->SetActive(false);
            extra = stage.AddComponent<ExtraPhysic>();
            extra->functionTypes = functions;
            // The first list is shown and the second hidden, which is why newPart starts inactive
            // and oldPart active.
            extra->extraVariable._OpenClose = {notWait, {newPart}, {oldPart}};
            extra->extraVariable._StandRotation = rotation;
            return extra;
        });
    }

    Stand* stand = nullptr;
    GameObject* oldPart = nullptr;
    GameObject* newPart = nullptr;
    ExtraPhysic* extra = nullptr;
};

TEST_F(ExtraPhysicTest, OpenCloseSwapsTheObjectsAndCountsAsDone) {
    LoadExtra({Function::OpenClose});
    EXPECT_FALSE(oldPart->activeSelf());
    EXPECT_TRUE(newPart->activeSelf());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Runner().stageName, "");
}

struct EndCase {
    const char* what;
    std::vector<Function> functions;
    C_StandRotation rotation;
    bool notWait;
    float timeScale;
    double realSeconds;  // from the stage's start-up until it ends
};

// GoogleTest finds this overload by argument lookup and prints the case's description when a case
// fails, in place of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.what;
}

class ExtraEndTest : public ExtraPhysicTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ExtraEndTest, TheStageEndsWhenItsLastCountedFunctionIsDone) {
    const EndCase& c = GetParam();
    LoadExtra(c.functions, c.rotation, c.notWait);
    engine::Time::SetTimeScale(c.timeScale);
    const double start = engine::Time::unscaledTimeAsDouble();
    // A case of 0 s has ended by the time LoadExtra returns, so Ended() is asked before any frame
    // is stepped.
    ASSERT_TRUE(Ended() || FramesUntil([] { return Ended(); }, 400) > 0);
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - start, c.realSeconds, 1.5 * kFrame);
    engine::Time::SetTimeScale(1);
}

const Function kOpen = Function::OpenClose;
const Function kTurn = Function::StandRotation;

// In the rotation pair the first flag asks for a lasting spin; without it, the second picks the
// half turn (2 s) over the reset (1.2 s). At time scale 0.5 a wait in game time would last 4 real
// seconds, so the expected 2 tells the two clocks apart.
INSTANTIATE_TEST_SUITE_P(
    Lists, ExtraEndTest,
    ::testing::Values(
        EndCase{"spin starts, done next frame", {kTurn}, {true, false}, false, 1, kFrame},
        EndCase{"half turn waits 2 s", {kTurn}, {false, true}, false, 1, 2 + kFrame},
        EndCase{"reset waits 1.2 s", {kTurn}, {false, false}, false, 1, 1.2 + kFrame},
        EndCase{"the waits are real time", {kTurn}, {false, true}, false, 0.5f, 2 + kFrame},
        EndCase{"an open-close does not end it early", {kTurn, kOpen}, {false, true}, false, 1, 2 + kFrame},
        EndCase{"no-wait open-close ends it at once", {kTurn, kOpen}, {false, true}, true, 1, 0}));

TEST_F(ExtraPhysicTest, StandFunctionsTurnTheLevelsStand) {
    LoadExtra({kTurn}, {false, true});
    EXPECT_FALSE(stand->rotateStand);
    harness.StepSeconds(6);
    // The target is an absolute yaw of 180: a half turn added to the starting 90 would end at 270.
    EXPECT_EQ(Quat::Angle(stand->transform().rotation(), Quat::Euler(0, 180, 0)), 0);
}

TEST_F(ExtraPhysicTest, ASpinFunctionLeavesTheStandSpinningAfterTheStage) {
    LoadExtra({kTurn}, {true, false});
    harness.StepSeconds(1);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(stand->rotateStand);
}

// With NotWait the runner starts the next stage without waiting for the camera to get there.
TEST_F(ExtraPhysicTest, ANoWaitOpenCloseLetsTheNextStageStartBeforeTheCameraArrives) {
    level.stages = {Stage().View(level.cameraStart + engine::Vector3(0, 0, 6.5f))};
    LoadExtra({kOpen}, {}, true);
    EXPECT_TRUE(StageActive(1));
    EXPECT_EQ(Runner().currentStageID, 2);
}

}  // namespace
