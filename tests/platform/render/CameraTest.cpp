/*
 * Checks how a camera is found by tag and how it converts between screen and world. Screen points
 * are in pixels on a 1080 by 1920 screen with y growing upward, and z is the depth in front of the
 * camera.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    Harness h;
    Camera* cam = nullptr;
    void SetUp() override {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
        // Placed off the origin and turned about two axes, so a missing offset or rotation would
        // show.
        go->transform().SetPosition({1, 2, -10});
        go->transform().SetEulerAngles({10, 30, 0});
    }
};

TEST_F(CameraTest, MainIsTheTaggedCamera) {
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(CameraTest, ScreenCentreRayLooksAlongForward) {
    Ray r = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_TRUE(Vec3::Approximately(r.direction, cam->transform().forward()));
    // The ray starts on the near plane. Only along the view axis is that distance equal to
    // nearClipPlane; towards the corners it is longer.
    EXPECT_NEAR(Vec3::Distance(r.origin, cam->transform().position()), cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const Vector3 screens[] = {{540, 960, 5}, {0, 0, 2}, {1080, 1920, 50}, {100, 1500, 12}};
    for (Vector3 s : screens) {
        Vector3 world = cam->ScreenToWorldPoint(s);
        Vector3 back = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-3f);
        // The pick ray through that pixel passes through the same world point.
        Ray r = cam->ScreenPointToRay(s);
        // The point on the ray closest to world, which relies on the direction having unit length.
        Vector3 onRay = r.origin + r.direction * glm::dot(world - r.origin, r.direction);
        EXPECT_LT(Vec3::Distance(onRay, world), 1e-3f);
    }
}

TEST_F(CameraTest, RightOfTheScreenIsTheCameraRight) {
    // Without rotation, the world's x and y axes are the camera's right and up.
    cam->transform().SetRotation(kIdentity);
    Vector3 right = cam->WorldToScreenPoint(cam->transform().position() + Vector3(1, 0, 5));
    Vector3 up = cam->WorldToScreenPoint(cam->transform().position() + Vector3(0, 1, 5));
    EXPECT_GT(right.x, 540);
    EXPECT_GT(up.y, 960);
}

}  // namespace
}  // namespace engine
