/*
 * Checks the ways a Stand turns: a continuous spin while rotateStand is set, an immediate
 * CustomRotate, and eased turns to a fixed orientation. The fixture owns a harness with 50 frames
 * a second, and tests compare the stand's rotation after a known number of steps. The later tests
 * cover how the ways interact: an eased turn stops the spin, a spin cancels an eased turn, and a
 * new eased turn replaces the one under way.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "mechanics/Stand.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"

namespace {

using engine::Quat;
using engine::Quaternion;
using engine::Vector3;

constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame

class StandTest : public ::testing::Test {
  protected:
    StandTest() {
        stand = engine::GameObject::Create("Stand")->AddComponent<Stand>();
        h.Step();
    }

    Quaternion Rotation() const { return stand->transform().rotation(); }
    float AngleTo(const Quaternion& q) const { return Quat::Angle(Rotation(), q); }

    // Members are initialised before the constructor body runs, so the harness exists by the time
    // the body creates the stand.
    engine::Harness h{{kFrame, 1}};
    Stand* stand = nullptr;
};

TEST_F(StandTest, PublishesItselfAsTheOneStand) {
    EXPECT_EQ(Stand::instance, stand);
}

TEST_F(StandTest, SpinsByDirectionTimesSpeedDegreesPerSecondAboutItsOwnAxes) {
    const Quaternion tilt = Quat::Euler(30, 0, 0);
    stand->transform().SetRotation(tilt);
    stand->direction = {0, 0.5f, 0};
    stand->rotateStand = true;
    h.StepSeconds(1);
    // Multiplying on the right applies the turn in the stand's own tilted frame; on the left it
    // would turn about the world's axes. A direction of 0.5 gives 20 degrees in one second, which
    // means a speed of 40.
    EXPECT_LT(AngleTo(tilt * Quat::Euler(0, 20, 0)), 0.05f);
    stand->rotateStand = false;
    Quaternion held = Rotation();
    h.StepSeconds(0.5f);
    EXPECT_TRUE(Quat::Approximately(Rotation(), held));
}

TEST_F(StandTest, CustomRotateTurnsAboutTheStandsOwnUpAxisAtOnce) {
    const Quaternion tilt = Quat::Euler(0, 0, 20);
    stand->transform().SetRotation(tilt);
    stand->CustomRotate(45);
    EXPECT_LT(AngleTo(tilt * Quat::Euler(0, 45, 0)), 1e-3f);
}

struct EaseCase {
    const char* what;
    // A member pointer lets both eased turns run through the same test body.
    void (Stand::*turn)();
    Vector3 target;
    float rate;  // share of the remaining turn per second
};

// googletest finds this overload by argument-dependent lookup and prints the method's name for a
// case instead of its raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.what;
}

class StandEaseTest : public StandTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(StandEaseTest, StopsTheSpinAndEasesToItsOrientationThenLetsGo) {
    const EaseCase& c = GetParam();
    const Quaternion target = Quat::Euler(c.target);
    // Spun past a full turn: the stand's quaternion now has the other sign from its target.
    stand->rotateStand = true;
    h.StepSeconds(10);
    const Quaternion before = Rotation();

    // Through a local pointer: on a fixture member GCC 12's vptr check miscompiles the call.
    Stand* const turned = stand;
    (turned->*c.turn)();
    EXPECT_FALSE(stand->rotateStand);
    // One step covers rate * kFrame of the remaining turn: 2 / 50 = 4 % for HalfRotate and 4 / 50
    // = 8 % for RotationReset.
    EXPECT_TRUE(Quat::Approximately(Rotation(), Quat::Lerp(before, target, c.rate * kFrame)))
        << "the first step is taken at the call";
    h.Step();
    EXPECT_GT(AngleTo(target), 1) << "eased, not instant";

    // Eight seconds are 400 steps; even at 4 % a step, 0.96^400 leaves less than a millionth of
    // the turn.
    h.StepSeconds(8);
    EXPECT_EQ(AngleTo(target), 0);
    stand->CustomRotate(10);
    h.Step(3);
    // Equal means within 0.16 degrees; a turn still running would pull back about 3 % a frame.
    EXPECT_NEAR(AngleTo(target), 10, 0.2f) << "the turn has ended and no longer holds the stand";
}

INSTANTIATE_TEST_SUITE_P(Turns, StandEaseTest,
                         ::testing::Values(EaseCase{"HalfRotate", &Stand::HalfRotate, {0, 180, 0}, 2},
                                           EaseCase{"RotationReset", &Stand::RotationReset, {0, 0, 0}, 4}));

TEST_F(StandTest, SpinningCancelsAnEasedTurn) {
    stand->transform().SetRotation(Quat::Euler(0, 90, 0));
    stand->RotationReset();
    h.Step(5);
    stand->rotateStand = true;
    h.Step();
    // The baseline is taken one frame after the spin starts, so what the reset turned before that
    // does not count.
    Quaternion spinning = Rotation();
    h.StepSeconds(0.5f);
    // Half a second gives 20 degrees here, twice the rate of the earlier spin test, because
    // direction keeps its default.
    EXPECT_LT(AngleTo(spinning * Quat::Euler(0, 20, 0)), 0.05f) << "only the spin turns it";
}

TEST_F(StandTest, AHalfTurnReplacesAResetUnderWay) {
    stand->transform().SetRotation(Quat::Euler(0, 90, 0));
    stand->RotationReset();
    h.Step(5);
    stand->HalfRotate();
    // If the reset were still running, it would pull towards 0 and the stand could not settle
    // exactly at 180.
    h.StepSeconds(8);
    EXPECT_EQ(AngleTo(Quat::Euler(0, 180, 0)), 0);
}

}  // namespace
