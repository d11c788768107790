/*
 * Runs a MovePhysic stage step by step and checks the drive to the marker, the blinking lights
 * after arrival and the ropes being put back on the way. LoadMove builds the scene and keeps its
 * objects in the fixture, where Arrived, LightsOn and LightsOff read them. The light cases wait
 * for arrival first and measure every switch from that moment.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptedStageFixture.h"
#include "mechanics/MovePhysic.h"
#include "mechanics/RopeViewControl.h"
#include "platform/Log.h"
#include "platform/VectorMath.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vector3;

using mechanics_testing::kFrame;
const Vector3 kTarget{3, 0, 0};  // 0.5 s away at 6 units per second

// A truck at the origin driven to the local pose of a marker that sits under a turned parent, so
// that its world pose differs from the pose the stage applies.
class MovePhysicTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    void LoadMove(int lights, float ropeCloseDuration = 0.3f) {
        LoadWith([=, this](GameObject& stage) {
            truck = GameObject::Create("Truck");
            GameObject* parent = GameObject::Create("Car");
            parent->transform().SetPosition({10, 0, 0});
            parent->transform().SetRotation(Quat::Euler(0, 45, 0));
            GameObject* marker = GameObject::Create("TruckTarget", &parent->transform());
            // Under the parent at x 10 turned by 45 degrees, the marker's world x is about 12.1.
            // The truck must still stop at x 3, so using the wrong space would show.
            marker->transform().SetLocalPosition(kTarget);
            marker->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
            auto* move = stage.AddComponent<MovePhysic>();
            move->MovingObject = truck;
            move->TargetPos = marker;
            move->MoveSpeed = 6;
            move->ropeCloseDuration = ropeCloseDuration;
            for (int i = 0; i < lights; ++i) {
                move->farlar.push_back(GameObject::Create("Light" + std::to_string(i)));
                // Off to begin with, so lights found on at arrival were switched on by the stage.
                move->farlar.back()->SetActive(false);
            }
            GameObject* ropes = GameObject::Create("Ropes");
            rope = GameObject::Create("Rope", &ropes->transform());
            // A layer other than 0, the one the rope must end up on.
            rope->SetLayer(11);
            ropeView = ropes->AddComponent<RopeViewControl>();
            ropeView->ropeLayers = {rope};
            move->ropeControl = {ropeView};
            this->move = move;
            return move;
        });
    }
    // Exact equality on purpose: the truck has to land on the target, neither short of it nor past
    // it.
    bool Arrived() const { return truck->transform().position() == kTarget; }
    // True for an empty list, as is LightsOff, so callers check the light count before drawing
    // anything from either.
    bool LightsOn() const {
        for (GameObject* light : move->farlar)
            if (!light->activeSelf()) return false;
        return true;
    }
    bool LightsOff() const {
        for (GameObject* light : move->farlar)
            if (light->activeSelf()) return false;
        return true;
    }

    GameObject* truck = nullptr;
    GameObject* rope = nullptr;
    RopeViewControl* ropeView = nullptr;
    MovePhysic* move = nullptr;
};

TEST_F(MovePhysicTest, DrivesAtMoveSpeedToTheMarkersLocalPoseAppliedInTheWorld) {
    LoadMove(0);
    harness.Step(5);
    // Speed is measured between two samples ten steps apart, which leaves start-up out of the
    // result.
    float x5 = truck->transform().position().x;
    harness.Step(10);
    float x15 = truck->transform().position().x;
    EXPECT_NEAR(x15 - x5, 6 * 10 * kFrame, 1e-4f);
    EXPECT_EQ(truck->transform().position().y, 0);
    // The turn must follow the distance covered: at x 1.5 of 3 it is halfway to 90 degrees.
    EXPECT_LT(Quat::Angle(truck->transform().rotation(),
                          Quat::Lerp(engine::kIdentity, Quat::Euler(0, 90, 0), x15 / 3)),
              0.01f)
        << "turned as far as it has driven";

    ASSERT_GT(FramesUntil([this] { return Arrived(); }, 60), 0);
    EXPECT_NEAR(Elapsed(), 0.5, 1.5 * kFrame);
    EXPECT_LT(Quat::Angle(truck->transform().rotation(), Quat::Euler(0, 90, 0)), 1e-3f);
}

struct LightCase {
    int lights;
    // Seconds after arrival at which the lights go off, on, off; and the stage ends.
    std::vector<double> switches;
    double ends;
};

// Lets GoogleTest show a readable parameter when a case fails.
void PrintTo(const LightCase& c, std::ostream* os) {
    *os << c.lights << " lights";
}

class MoveLightsTest : public MovePhysicTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(MoveLightsTest, BlinksTwiceAfterArrivingThenEndsTheStage) {
    const LightCase& c = GetParam();
    LoadMove(c.lights);
    ASSERT_GT(FramesUntil([this] { return Arrived(); }, 60), 0);
    const double arrived = engine::Time::timeAsDouble();
    EXPECT_FALSE(Ended());
    if (c.lights > 0) {
        EXPECT_TRUE(LightsOn()) << "on as the truck arrives";
    }

    std::vector<double> switches;
    // Holds the last state seen. A switch is noted only when the whole set of lights has reached
    // the opposite state.
    bool on = LightsOn();
    // The three-second limit keeps a stage that never ends from looping forever.
    while (!Ended() && Since(arrived) < 3) {
        harness.Step();
        if (c.lights > 0 && (on ? LightsOff() : LightsOn())) {
            on = !on;
            switches.push_back(Since(arrived));
        }
    }
    ASSERT_TRUE(Ended());
    EXPECT_NEAR(Since(arrived), c.ends, 1.5 * kFrame);
    // Must hold before the loop below, which indexes both lists together.
    ASSERT_EQ(switches.size(), c.switches.size());
    for (size_t i = 0; i < switches.size(); ++i) EXPECT_NEAR(switches[i], c.switches[i], 1.5 * kFrame) << i;
    EXPECT_TRUE(LightsOff());
    EXPECT_EQ(Runner().stageName, "") << "a move stage leaves the stage name alone";
}

// Three switches 0.3 s apart, then the stage ends a frame after the last. With no lights it ends
// one frame after arrival.
INSTANTIATE_TEST_SUITE_P(Lights, MoveLightsTest,
                         ::testing::Values(LightCase{3, {0.3, 0.6, 0.9}, 0.9 + kFrame},
                                           LightCase{0, {}, kFrame}));

TEST_F(MovePhysicTest, PutsTheRopesBackOnceAfterTheirDistance) {
    // At 0.1 per step, 0.2 is still short of 0.25 and 0.3 is past it. The load has already driven
    // one step, so the ropes change on the second Step below.
    LoadMove(0, 0.25f);  // passed on the third step of 0.1
    EXPECT_EQ(rope->layer(), 11);
    harness.Step();
    EXPECT_EQ(rope->layer(), 11);
    harness.Step();
    EXPECT_EQ(rope->layer(), 0);
    EXPECT_TRUE(move->closeCheck);
    // Set back by hand, so a second closing during the rest of the drive would show as layer 0.
    rope->SetLayer(11);
    ASSERT_GT(FramesUntil([this] { return Arrived(); }, 60), 0);
    EXPECT_EQ(rope->layer(), 11) << "put back once only";
    EXPECT_EQ(engine::Log::Count("trt"), 1);
}

}  // namespace
