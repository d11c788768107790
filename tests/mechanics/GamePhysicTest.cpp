/*
 * Casts rays from a pressed finger into a nearly empty scene and checks what the caller gets back
 * on a hit and on a miss. The fixture places one box so that a ray through the finger misses it
 * and a ray 200 pixels higher meets it, which lets a test choose hit or miss by the offset alone.
 * The finger stays down after the constructor, since the queries take no screen position of their
 * own. Smoothing towards a target is checked apart from the casts.
 */
#include <gtest/gtest.h>

#include "mechanics/GamePhysic.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"

namespace {

using engine::Vector2;
using engine::Vector3;

const Vector2 kFinger{540, 600};
const Vector3 kAbove{0, 200, 0};  // the tool's offset above the finger

// A camera at the origin looking along +z, and a box where the ray 200 pixels above the finger
// meets it, clear of the ray under the finger itself.
class GamePhysicTest : public ::testing::Test {
  protected:
    GamePhysicTest() {
        engine::GameObject* view = engine::GameObject::Create("Main Camera");
        view->tag = "MainCamera";
        camera = view->AddComponent<engine::Camera>();
        physic = engine::GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();
        // Goes through pixel (540, 800), 200 above the finger at 600.
        engine::Ray aboveRay = camera->ScreenPointToRay({kFinger.x + kAbove.x, kFinger.y + kAbove.y, 0});
        target = aboveRay.GetPoint(10);
        box = engine::GameObject::Create("Box");
        // The box is 0.5 deep, so moving its centre back by half of that puts the near face at the
        // target's depth, where the ray should strike.
        box->transform().SetPosition(target + Vector3(0, 0, 0.25f));
        box->AddComponent<engine::BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.5f);
        h.Press(kFinger);
        // One frame passes with the finger down, so the tests start from a press that has already
        // been processed.
        h.Step();
    }

    engine::Harness h;
    engine::Camera* camera = nullptr;
    GamePhysic* physic = nullptr;
    engine::GameObject* box = nullptr;
    Vector3 target{0};
};

TEST_F(GamePhysicTest, OverEmptySpaceTheOffsetPointLeavesPosWhereItWas) {
    // An unlikely point, so getting it back can only mean the fallback was used and not a real hit
    // or a zero.
    const Vector3 pos{1, 2, 3};
    EXPECT_EQ(physic->MouseRaycastPointPosOffset(pos, Vector3(0), nullptr), pos);
    EXPECT_EQ(physic->MouseRaycastHitPosOffset(Vector3(0), nullptr).collider, nullptr);
}

TEST_F(GamePhysicTest, TheOffsetRayFindsWhatLiesAboveTheFinger) {
    Vector3 hit = physic->MouseRaycastPointPosOffset(Vector3(1, 2, 3), kAbove, nullptr);
    // The tolerance of 0.05 is small against the 10 units to the target.
    EXPECT_NEAR(engine::Vec3::Distance(hit, target), 0, 0.05f);
    EXPECT_NE(physic->MouseRaycastHitPosOffset(kAbove, nullptr).collider, nullptr);
}

TEST_F(GamePhysicTest, AMaskNamingAnotherLayerSeesNothing) {
    // The same offset hits the box in the other tests, so the layer is the only thing that decides
    // here.
    box->SetLayer(engine::LayerMask::kIgnoreRaycast);
    const Vector3 pos{1, 2, 3};
    EXPECT_EQ(physic->MouseRaycastPointPosOffset(pos, kAbove, nullptr), pos)
        << "plain queries skip this layer";
    // Naming the layer brings the box back into view; a result other than the fallback shows the
    // hit.
    EXPECT_NE(physic->MouseRaycastPointPosOffset(pos, kAbove, "Ignore Raycast"), pos);
    // An unknown name matches nothing. It does not widen the search to all layers.
    EXPECT_EQ(physic->MouseRaycastPointPosOffset(pos, kAbove, "NoSuchLayer"), pos);
}

// The one-cast aim gives what the point and the hit casts give apart, hit or not, whatever the mask.
TEST_F(GamePhysicTest, TheAimIsThePointAndTheNormalOfTheSeparateCasts) {
    struct Case {
        const char* name;
        Vector3 offset;
        const char* mask;
    };
    const Case cases[] = {
        {"over empty space", Vector3(0), nullptr},
        {"over the box", kAbove, nullptr},
        {"a mask naming another layer", kAbove, "Ignore Raycast"},
        {"an unknown mask", kAbove, "NoSuchLayer"},
    };
    const Vector3 pos{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses the same start point, offset and mask as the two separate casts, so exact equality
        // can be asked for, also on a miss, where the point is the fallback pos.
        const GamePhysic::Aim aim = physic->MouseAimPosOffset(pos, c.offset, c.mask);
        EXPECT_EQ(aim.point, physic->MouseRaycastPointPosOffset(pos, c.offset, c.mask));
        EXPECT_EQ(aim.normal, physic->MouseRaycastHitPosOffset(c.offset, c.mask).normal);
    }
    // Without this, the comparisons above would also pass if every cast had missed.
    EXPECT_NE(physic->MouseAimPosOffset(pos, kAbove).normal, Vector3(0)) << "the box was hit";
}

TEST_F(GamePhysicTest, SmoothingMovesAFrameTimeShareOrAtMostSpeedTimesFrameTime) {
    const Vector3 pos{0, 0, 0}, t{0, 0, 10};
    float dt = engine::Time::deltaTime();
    // With a frame of 1/60 second and speed 6, the share is 0.1 of the 10 units, so z becomes 1.
    EXPECT_NEAR(GamePhysic::Smooth(pos, t, true, 6).z, 10 * dt * 6, 1e-4);
    // Here 6 is a speed in units per second, so the same frame moves only 0.1.
    EXPECT_NEAR(GamePhysic::Smooth(pos, t, false, 6).z, dt * 6, 1e-4);
    // A speed this high gives a share far above 1. The result must stop exactly at the target
    // instead of shooting past it.
    EXPECT_EQ(GamePhysic::Smooth(pos, t, true, 1e6f), t);
    EXPECT_EQ(GamePhysic::Smooth(pos, t, false, 1e6f), t);
}

TEST_F(GamePhysicTest, ThePointUnderTheFingerFallsBackToTheViewAxisThenToZero) {
    // On a miss the point passed in is not returned, unlike in MouseRaycastPointPosOffset; the
    // answer is zero.
    EXPECT_EQ(physic->MouseRaycastPoint(Vector3(1, 2, 3), nullptr), Vector3(0));
    engine::GameObject* ahead = engine::GameObject::Create("Ahead");
    ahead->transform().SetPosition({0, 0, 20});
    ahead->AddComponent<engine::BoxCollider>()->size = Vector3(2, 2, 2);
    // The box reaches from z = 19 to 21, so the view axis from the origin meets it at 19. No step
    // is taken after creating it, so the cast must see a collider added in the same frame.
    EXPECT_NEAR(physic->MouseRaycastPoint(Vector3(1, 2, 3), nullptr).z, 19, 1e-3);
}

}  // namespace
