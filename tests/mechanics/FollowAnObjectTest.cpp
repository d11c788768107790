/*
 * Checks how a camera is lent to a follower while a stage tool is switched on and given back to
 * its usual mover when the tool goes off. The fixture puts both components on one camera and
 * leaves the tool off, so a test can set limits and speed before Follow switches it on. The
 * follower first brings the camera within the limits, marked by isCamPlaced, and after that moves
 * it only while a finger is down. Expected positions are worked out from the speed and the length
 * of one frame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "level/CamMove.h"
#include "mechanics/FollowAnObject.h"
#include "mechanics/FollowSetter.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vector2;
using engine::Vector3;

// The length of one harness step in seconds; a speed times this is the distance covered in a
// frame.
constexpr float kFrame = 1.0f / 60.0f;
const Vector2 kFinger{540, 900};

// The main camera with its mover and follower, and a switched-off stage tool that asks to be
// followed from 5 units behind it.
class FollowTest : public ::testing::Test {
  protected:
    FollowTest() {
        GameObject* view = GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        view->AddComponent<engine::Camera>();
        view->transform().SetPosition({0, 0, -5});
        mover = view->AddComponent<CamMove>();
        mover->startpos = true;
        follower = view->AddComponent<FollowAnObject>();

        tool = GameObject::Create("Tool");
        // Kept off so that the camera is not handed over before a test has filled in the setter's
        // limits.
        tool->SetActive(false);
        tool->transform().SetPosition({5, 0, 0});
        setter = tool->AddComponent<FollowSetter>();
        setter->camPos = &GameObject::Create("CamPos", &tool->transform())->transform();
        // The tool stands at x = 5, so this pose lies at (5, 0, -5), five units to the right of
        // the camera's start.
        setter->camPos->SetLocalPosition({0, 0, -5});
        h.Step();
    }

    Vector3 Camera() const { return follower->transform().position(); }
    void Follow() {
        tool->SetActive(true);
        h.Step();
    }

    engine::Harness h;
    CamMove* mover = nullptr;
    FollowAnObject* follower = nullptr;
    GameObject* tool = nullptr;
    FollowSetter* setter = nullptr;
};

TEST_F(FollowTest, TheCameraFollowsOnlyWhileTheFingerIsDownAndStopsAtItsLimit) {
    // The camera starts at x = 0, inside these limits, so it counts as placed straight away and no
    // glide comes first.
    setter->xPosLimitsOnCam = {-2, 2};
    Follow();
    EXPECT_FALSE(mover->isActive) << "the mover rests while the follower has the camera";
    ASSERT_TRUE(follower->isCamPlaced) << "already within reach of its first follow point";
    Vector3 placed = Camera();

    h.StepSeconds(0.5f);
    EXPECT_EQ(Camera(), placed) << "finger up";

    h.Press(kFinger);
    h.Step();
    // At speed 5 one frame covers 5 / 60, about 0.083 units.
    EXPECT_NEAR(Camera().x - placed.x, 5 * kFrame, 1e-4f) << "followSpeed units per second";
    // Two seconds at speed 5 would cover 10 units, more than the 5 to the aim, so only the limit
    // can hold the camera at 2.
    h.StepSeconds(2);
    EXPECT_EQ(Camera(), Vector3(2, 0, -5)) << "the aim is at x = 5, the limit at 2";
}

TEST_F(FollowTest, ACameraOutsideTheLimitsGlidesInBeforeItFollows) {
    setter->xPosLimitsOnCam = {-2, 2};
    setter->camPos->SetLocalRotation(Quat::Euler(20, 0, 0));
    follower->transform().SetPosition({10, 0, -5});
    h.Press(kFinger);
    Follow();
    EXPECT_FALSE(follower->isCamPlaced);
    // Follow takes a single step, yet the expected value counts two moves of 0.083, which gives
    // about 9.83.
    EXPECT_NEAR(Camera().x, 10 - 2 * 5 * kFrame, 1e-4f) << "a glide at followSpeed, not a jump";

    // The 8 units from x = 10 to the limit take 1.6 seconds at speed 5, about 96 frames, so 200
    // leave a wide margin.
    ASSERT_TRUE(h.StepUntil([&] { return follower->isCamPlaced; }, 200));
    EXPECT_NEAR(Camera().x, 2, 0.1f);
    // Allows 5 % of the 20 degrees, so one degree may still be missing when the camera is placed.
    EXPECT_LT(Quat::Angle(follower->transform().rotation(), Quat::Euler(20, 0, 0)), 20 * 0.05f)
        << "turned towards the pose's angles on the way";
}

TEST_F(FollowTest, SwitchingTheToolOffHandsTheCameraBackEvenMidGlide) {
    follower->transform().SetPosition({10, 0, -5});
    setter->xPosLimitsOnCam = {-2, 2};
    setter->yPosLimitsOnCam = {-1, 1};
    Follow();
    // Ten more frames bring the camera less than one unit nearer, so it is still far outside the
    // limit of 2 and the glide is under way.
    h.Step(10);
    ASSERT_FALSE(follower->isCamPlaced);

    // No step follows before the checks, so the follower must be cleared and the mover woken
    // inside this very call.
    tool->SetActive(false);
    EXPECT_TRUE(mover->isActive);
    EXPECT_FALSE(follower->enabled());
    EXPECT_EQ(follower->followingObj, nullptr);
    EXPECT_EQ(follower->followDistance, Vector3(0));
    EXPECT_EQ(follower->followAngle, Vector3(0));
    EXPECT_EQ(follower->minMaxX, Vector2(0));
    EXPECT_EQ(follower->minMaxY, Vector2(0));

    mover->SetCameraTransform(Vector3(0, 3, -8), engine::kIdentity, 6.5f, 4);
    h.Step();  // `ready` still tells of the mover's last target
    ASSERT_TRUE(h.StepUntil([&] { return mover->ready; }, 300))
        << "the glide no longer pulls the camera away";
    EXPECT_EQ(Camera(), Vector3(0, 3, -8));
    EXPECT_FALSE(follower->isCamPlaced);
}

struct StepCase {
    bool useLerp;
    float expectedX;  // after one followed frame from x = 0 towards x = 5
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StepCase. It makes a failing case print as words instead of raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << (c.useLerp ? "lerp" : "fixed speed");
}

// FollowTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FollowStepTest : public FollowTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FollowStepTest, OneFollowedFrameMovesBySpeedOrByAShareOfTheWay) {
    follower->useLerp = GetParam().useLerp;
    follower->followSpeed = 3;
    Follow();
    ASSERT_TRUE(h.StepUntil([&] { return follower->isCamPlaced; }, 100));
    // Placing may have moved the camera, so it is put back at x = 0 once that is over. The finger
    // goes down only afterwards, which leaves exactly one followed frame to measure.
    follower->transform().SetPosition({0, 0, -5});
    h.Press(kFinger);
    h.Step();
    EXPECT_NEAR(Camera().x, GetParam().expectedX, 1e-4f);
}

// From x = 0 towards 5 at speed 3, the fixed speed covers 3 / 60 = 0.05, while the lerp covers 3 /
// 60 of the 5 units, 0.25.
INSTANTIATE_TEST_SUITE_P(Modes, FollowStepTest,
                         ::testing::Values(StepCase{false, 3 * kFrame}, StepCase{true, 5 * 3 * kFrame}));

}  // namespace
