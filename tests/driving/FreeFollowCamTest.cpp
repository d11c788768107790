/*
 * Checks two small movers frame by frame: a camera that trails a target, either by a fraction of
 * the gap or at a capped speed, and a coin that spins about its own axis.
 */
#include <gtest/gtest.h>

#include "driving/Drive_Coin.h"
#include "driving/FreeFollowCam.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using namespace engine;

namespace {

TEST(FreeFollowCamTest, TravelsWithItsTargetAtAWorldOffsetAndNeverTurnsWithIt) {
    struct Case {
        bool lerp;
        Vector3 after;                 // one 1/10 s frame after the target jumped to (10, 0, 0)
    } cases[] = {{true, {5, 9, -11}},  // half the way at 5 a second
                 {false, Vector3(0, 9, -11) + Vector3(1, 0, 0) * 0.5f}};  // at most 0.5 units
    for (const Case& c : cases) {
        Harness h{Harness::Options{0.1f, 1}};
        auto* target = GameObject::Create("Car");
        auto* cam = GameObject::Create("Camera")->AddComponent<FreeFollowCam>();
        cam->transform().SetPosition({0, 9, -11});
        cam->SetObject(&target->transform(), {36, 0, 0}, {0, 9, -11}, 5, 5, c.lerp);
        target->transform().SetPosition({10, 0, 0});
        // Turning the target shows that the offset stays in world axes. Turned along with the car,
        // it would bring the camera to (-1, 9, 0) instead of (10, 9, -11).
        target->transform().SetEulerAngles({0, 90, 0});
        h.Step();
        EXPECT_TRUE(Vec3::Approximately(cam->transform().position(), c.after))
            << cam->transform().position().x << " lerp " << c.lerp;
        // At 0.5 units a frame the remaining 9.5 take 19 frames, so 200 are ample for both modes.
        h.Step(200);
        EXPECT_TRUE(Vec3::Approximately(cam->transform().position(), Vector3(10, 9, -11)));
        EXPECT_TRUE(Quat::Approximately(cam->transform().rotation(), Quat::Euler(36, 0, 0)))
            << "the view keeps its own direction";
    }
}

TEST(DriveCoinTest, TurnsTenDegreesAFrameAboutItsOwnUpAxis) {
    Harness h;
    auto* coin = GameObject::Create("Coin");
    coin->transform().SetLocalEulerAngles({0, 0, 30});  // tilted: its own up is not the world's
    coin->AddComponent<Drive_Coin>();
    Quaternion start = coin->transform().localRotation();
    h.Step(9);
    // Nine frames of 10 degrees. The turn is multiplied on the right, which applies it in the
    // coin's tilted frame; on the left it would turn about the parent's axis.
    EXPECT_TRUE(Quat::Approximately(coin->transform().localRotation(), start * Quat::AngleAxis(90, kUp)));
}

}  // namespace
