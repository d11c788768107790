#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using namespace engine;

namespace {

GameObject* Box(const char* name, Vector3 position, Vector3 size = Vector3(1)) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

// A closed box mesh whose origin lies 3 units to the side of its middle, like a car part built in
// car coordinates.
std::shared_ptr<Mesh> OffsetBoxMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->positions.push_back(
            {3 + ((i & 1) ? 0.5f : -0.5f), (i & 2) ? 0.1f : -0.1f, (i & 4) ? 0.5f : -0.5f});
    mesh->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

class RigidbodyTest : public ::testing::Test {
  protected:
    Harness h;
    // Fixed steps happen every 0.02 s; frames of 1/50 s make one step per frame.
    void Seconds(float s) { h.StepSeconds(s); }
};

TEST_F(RigidbodyTest, ADynamicBodyFallsAndWritesItsPoseBack) {
    auto* crate = Box("Crate", {0, 10, 0});
    auto* body = crate->AddComponent<Rigidbody>();
    Seconds(1);
    float y = crate->transform().position().y;
    EXPECT_NEAR(y, 10 - 0.5f * 9.81f, 0.3f);
    EXPECT_LT(body->velocity().y, -9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, -kUp, hit)) << "queries follow the falling body";
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3);
}

TEST_F(RigidbodyTest, AKinematicBodySwitchedToDynamicFalls) {
    auto* part = Box("Hood", {0, 2, 0});
    auto* body = part->AddComponent<Rigidbody>();
    body->isKinematic = true;
    Seconds(0.5f);
    EXPECT_EQ(part->transform().position().y, 2) << "kinematic bodies stay where their object is";
    part->transform().SetPosition({1, 3, 0});  // and follow it when it moves
    Seconds(0.1f);
    EXPECT_EQ(part->transform().position(), Vector3(1, 3, 0));

    body->isKinematic = false;
    Seconds(0.5f);
    EXPECT_LT(part->transform().position().y, 3 - 1.0f);
    EXPECT_NEAR(part->transform().position().x, 1, 1e-3);

    body->isKinematic = true;
    Vector3 held = part->transform().position();
    Seconds(0.3f);
    EXPECT_EQ(part->transform().position(), held) << "and stops again when made kinematic";
}

TEST_F(RigidbodyTest, ABodyComesToRestOnAStaticFloor) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* crate = Box("Crate", {0, 3, 0});
    crate->AddComponent<Rigidbody>();
    Seconds(3);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

// A body that has all but stopped sleeps within a moment, well before Bullet's own two seconds,
// so that a part lying on a mesh stops paying for its contacts; one still sliding stays awake, and
// a sleeper wakes when something lands on it.
TEST_F(RigidbodyTest, ABodyAtRestSleepsSoonAndWakesWhenHit) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20})->GetComponent<BoxCollider>()->friction = 0;

    auto* resting = Box("Resting", {-4, 0.8f, 0}, Vector3(0.4f));
    auto* restingBody = resting->AddComponent<Rigidbody>();
    auto* sliding = Box("Sliding", {4, 0.2f, -5}, Vector3(0.4f));
    sliding->GetComponent<BoxCollider>()->friction = 0;
    auto* slidingBody = sliding->AddComponent<Rigidbody>();
    h.Step();
    slidingBody->SetVelocity({0, 0, 0.3f});
    Seconds(1.5f);
    EXPECT_TRUE(restingBody->IsSleeping()) << "at rest for about a second";
    EXPECT_NEAR(resting->transform().position().y, 0.2f, 0.02f);
    EXPECT_FALSE(slidingBody->IsSleeping()) << "slides at 0.3 m/s";
    EXPECT_GT(slidingBody->velocity().z, 0.25f);

    auto* falling = Box("Falling", {-4, 2, 0}, Vector3(0.4f));
    falling->AddComponent<Rigidbody>();
    Seconds(0.6f);
    EXPECT_GT(falling->transform().position().y, 0.45f) << "lands on the sleeper, not through it";
    Seconds(3);
    EXPECT_NEAR(falling->transform().position().y, 0.6f, 0.05f) << "stacked";
}

TEST_F(RigidbodyTest, APartGivenABodyAtRunTimeDropsOffTheCar) {
    // The hammer's finish: a mesh part becomes convex, gets a body and falls from the car.
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* part = GameObject::Create("Door");
    part->transform().SetPosition({-3, 1, 0});
    auto mesh = OffsetBoxMesh();
    part->AddComponent<MeshFilter>()->mesh = mesh;
    auto* collider = part->AddComponent<MeshCollider>();
    Seconds(0.2f);
    EXPECT_EQ(part->transform().position().y, 1);

    collider->convex = true;
    part->AddComponent<Rigidbody>()->mass = 20;
    Seconds(2);
    // It lands flat on the floor around where its mesh was (its origin is 3 units off the mesh).
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, -kUp, hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.point.y, 0.2f, 0.05f);
    EXPECT_LT(std::abs(part->transform().position().x + 3), 0.3f)
        << "it fell, it did not swing about its origin";
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesAStaticCollider) {
    auto* crate = Box("Crate", {0, 5, 0});
    auto* body = crate->AddComponent<Rigidbody>();
    Seconds(0.3f);
    GameObject::Destroy(body);
    h.Step();
    float y = crate->transform().position().y;
    Seconds(0.5f);
    EXPECT_EQ(crate->transform().position().y, y);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, -kUp));
}

// A lift moves its platform and a kinematic arm for a while before anything could land on them;
// bodies dropped afterwards meet them where they are now, and nothing where they were.
TEST_F(RigidbodyTest, CollidersMovedWhileNoBodyCouldTouchThemAreMetWhereTheyAreNow) {
    auto* lift = GameObject::Create("Lift");
    Box("Platform", {0, 0, 0}, {2, 0.2f, 2})->transform().SetParent(&lift->transform(), false);
    auto* arm = Box("Arm", {0, 0, 0}, {1, 0.2f, 1});
    arm->transform().SetParent(&lift->transform(), false);
    arm->transform().SetLocalPosition({0, 0, 4});
    arm->AddComponent<Rigidbody>()->isKinematic = true;
    for (int step = 1; step <= 50; ++step) {
        lift->transform().SetPosition({0.12f * float(step), 1, 0});
        h.Step();
    }
    auto* onPlatform = Box("On the platform", {6, 3, 0}, Vector3(0.5f));
    auto* onArm = Box("On the arm", {6, 3, 4}, Vector3(0.5f));
    auto* whereItWas = Box("Where the platform was", {0, 3, 0}, Vector3(0.5f));
    for (GameObject* crate : {onPlatform, onArm, whereItWas}) crate->AddComponent<Rigidbody>();
    Seconds(2);
    EXPECT_NEAR(onPlatform->transform().position().y, 1.35f, 0.05f);
    EXPECT_NEAR(onArm->transform().position().y, 1.35f, 0.05f);
    EXPECT_LT(whereItWas->transform().position().y, -5);
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirBody) {
    auto* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 10, 0});
    auto* body = car->AddComponent<Rigidbody>();
    auto* door = Box("Door", {0, 0, 0});
    door->transform().SetParent(&car->transform(), false);
    door->transform().SetLocalPosition({1, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(door->GetComponent<BoxCollider>()->attachedRigidbody(), body);
    EXPECT_LT(car->transform().position().y, 9.5f);
    EXPECT_NEAR(door->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(door->transform().position().y, car->transform().position().y, 1e-3);
}

TEST_F(RigidbodyTest, GravityDragAndForcesShapeTheMotion) {
    auto* floating = Box("Floating", {0, 0, 0});
    auto* a = floating->AddComponent<Rigidbody>();
    a->useGravity = false;
    auto* dragged = Box("Dragged", {10, 0, 0});
    auto* b = dragged->AddComponent<Rigidbody>();
    b->useGravity = false;
    b->drag = 2;
    auto* pushed = Box("Pushed", {20, 0, 0});
    auto* c = pushed->AddComponent<Rigidbody>();
    c->useGravity = false;
    c->mass = 2;

    a->SetVelocity({1, 0, 0});
    b->SetVelocity({1, 0, 0});
    c->AddForce({0, 0, 4}, ForceMode::Impulse);  // 4 units of momentum on 2 units of mass
    Seconds(1);
    EXPECT_NEAR(floating->transform().position().x, 1, 0.03f);
    EXPECT_NEAR(floating->transform().position().y, 0, 1e-4);
    EXPECT_NEAR(b->velocity().x, 1 / std::pow(1 + 0.02f * 2, 50.0f), 0.01f);
    EXPECT_NEAR(c->velocity().z, 2, 1e-3);
    EXPECT_NEAR(pushed->transform().position().z, 2, 0.05f);
}

}  // namespace
