/*
 * Lays out the free drive's world from coloured primitives, all of them made by Solid. Things that
 * should stop the car keep their colliders, painted surfaces and coins have theirs switched off,
 * and Loose adds a rigid body to what the car may knock over. The layout rests on the ground's top
 * being y = 0 and on the shared road and fence constants. Moving the road therefore moves the lane
 * marks, the trees, the coins and the ramp that stands on it.
 */
#include "content/drive/FreeDriveYard.h"

#include <cmath>
#include <memory>

#include "driving/Drive_Coin.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace content {
namespace {

GameObject* Solid(PrimitiveType type, const char* name, Vector3 at, Vector3 scale, Color color,
                  Vector3 euler = Vector3(0), bool collides = true) {
    GameObject* object = engine::Primitives::CreateObject(type, name);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles(euler);
    object->transform().SetLocalScale(scale);
    // A new material for each object, so a later change to one, such as the glow Coins adds, does
    // not spread to others.
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->smoothness = 0.15f;
    object->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
    // The colliders are switched off, not removed, so the object is still drawn but the car drives
    // through it.
    if (!collides)
        for (engine::Collider* collider : object->GetComponents<engine::Collider>())
            collider->SetEnabled(false);
    return object;
}

// Without a rigid body a prop is a fixed obstacle, so this is what separates the cones, barrels
// and crates from the ramps and tree trunks.
void Loose(GameObject* prop, float mass) {
    auto* body = prop->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    body->drag = 0.3f;
    body->angularDrag = 0.5f;
}

constexpr float kRoadHalfLength = 70;
constexpr float kRoadSide = 26;  // x of the long straights
constexpr float kFence = 120;

}  // namespace

void FreeDriveYard::Build() {
    Ground();
    Road();
    Ramps();
    Props();
    Coins();
}

void FreeDriveYard::Ground() {
    // The cube is 1 high with its middle at -0.5, which puts the surface at y = 0. It reaches 200
    // from the origin, 80 beyond the fence.
    Solid(PrimitiveType::Cube, "Ground", {0, -0.5f, 0}, {400, 1, 400}, {0.3f, 0.48f, 0.24f, 1});
    // A fence round the fields keeps a car from driving off the edge of the world.
    const Color fence{0.55f, 0.4f, 0.25f, 1};
    // Each pass builds one fence across x and one across z. They are kFence * 2 = 240 long, so the
    // four meet at the corners without a gap.
    for (float side : {-1.0f, 1.0f}) {
        Solid(PrimitiveType::Cube, "Fence", {side * kFence, 0.6f, 0}, {0.4f, 1.2f, kFence * 2}, fence);
        Solid(PrimitiveType::Cube, "Fence", {0, 0.6f, side * kFence}, {kFence * 2, 1.2f, 0.4f}, fence);
    }
    // The flat layers differ slightly in height so that they do not flicker where they overlap.
    // Their tops are at 0.009 for the yard, 0.011 for the straights, 0.012 for the cross roads and
    // 0.017 for the lane marks.
    Solid(PrimitiveType::Cube, "Yard", {0, 0.004f, 0}, {40, 0.01f, 40}, {0.5f, 0.5f, 0.48f, 1}, Vector3(0),
          false);
}

// A loop round the yard: painted on the ground, so the wheels feel no edge.
void FreeDriveYard::Road() {
    const Color asphalt{0.2f, 0.21f, 0.23f, 1};
    const Color paint{0.95f, 0.92f, 0.75f, 1};
    for (float x : {-kRoadSide, kRoadSide}) {
        Solid(PrimitiveType::Cube, "Road", {x, 0.006f, 0}, {9, 0.01f, kRoadHalfLength * 2}, asphalt,
              Vector3(0), false);
        // Dashes 3.5 long every 8 leave gaps of 4.5. They run from z = -66 to 62; the next would
        // be at 70, which the condition excludes.
        for (float z = -kRoadHalfLength + 4; z < kRoadHalfLength; z += 8)
            Solid(PrimitiveType::Cube, "Lane", {x, 0.012f, z}, {0.25f, 0.01f, 3.5f}, paint, Vector3(0),
                  false);
    }
    // The extra 9 is one road width. The piece is 61 long and reaches x = 30.5 on both sides, the
    // outer edge of the straights, which fills in the corners.
    for (float z : {-kRoadHalfLength, kRoadHalfLength})
        Solid(PrimitiveType::Cube, "Road", {0, 0.007f, z}, {kRoadSide * 2 + 9, 0.01f, 9}, asphalt, Vector3(0),
              false);
}

void FreeDriveYard::Ramps() {
    const Color ramp{0.95f, 0.55f, 0.15f, 1};
    // Height and tilt are matched: half of 7 at 9 degrees drops the low end by about 0.55, which
    // brings its upper edge down to y = 0 so the wheels meet no step. Changing the length,
    // thickness or angle means working out the height again.
    Solid(PrimitiveType::Cube, "Ramp", {0, 0.35f, 14}, {6, 0.4f, 7}, ramp, {-9, 0, 0});
    Solid(PrimitiveType::Cube, "Ramp", {-12, 0.35f, -10}, {6, 0.4f, 7}, ramp, {-9, 90, 0});
    Solid(PrimitiveType::Cube, "Ramp", {kRoadSide, 0.3f, 30}, {7, 0.4f, 6}, ramp, {-8, 0, 0});
}

void FreeDriveYard::Props() {
    const Color cone{1, 0.45f, 0.1f, 1};
    // Cones, barrels and crates give way to the car.
    for (int i = 0; i < 8; ++i)
        Loose(Solid(PrimitiveType::Cylinder, "Cone", {-8.0f + 2.3f * float(i), 0.4f, -4},
                    {0.35f, 0.4f, 0.35f}, cone),
              4);
    const Color barrel{0.15f, 0.4f, 0.75f, 1};
    for (int i = 0; i < 5; ++i)
        Loose(Solid(PrimitiveType::Cylinder, "Barrel", {14, 0.6f, -14.0f + 2.0f * float(i)},
                    {0.9f, 0.6f, 0.9f}, barrel),
              25);
    const Color crate{0.6f, 0.42f, 0.22f, 1};
    // i % 2 is the layer and i / 2 the stack, giving two stacks of two. Crate 3 is at y = 1.8 and
    // z = 13.3, resting on crate 2 at y = 0.6.
    for (int i = 0; i < 4; ++i)
        Loose(Solid(PrimitiveType::Cube, "Crate",
                    {-15, 0.6f + 1.2f * float(i % 2), 12.0f + 1.3f * float(i / 2)}, Vector3(1.2f), crate),
              20);
    const Color tree{0.2f, 0.45f, 0.2f, 1};
    for (int i = 0; i < 12; ++i) {
        float z = -60.0f + 11 * float(i);
        for (float x : {-kRoadSide - 10, kRoadSide + 10}) {
            Solid(PrimitiveType::Cylinder, "Trunk", {x, 1, z}, {0.4f, 1, 0.4f}, {0.4f, 0.28f, 0.16f, 1});
            // Only the trunk stops a car; the crown has no working collider.
            Solid(PrimitiveType::Sphere, "Crown", {x, 3, z}, Vector3(3), tree, Vector3(0), false);
        }
    }
}

void FreeDriveYard::Coins() {
    const Color gold{1, 0.8f, 0.15f, 1};
    for (int i = 0; i < 10; ++i) {
        // Ten coins for each straight, from z = -60 to 57, which keeps them short of the corners
        // at 70.
        float z = -kRoadHalfLength + 10 + 13 * float(i);
        for (float x : {-kRoadSide, kRoadSide}) {
            GameObject* coin = Solid(PrimitiveType::Cylinder, "Coin", {x, 1.2f, z}, {0.8f, 0.05f, 0.8f}, gold,
                                     {90, 0, 0}, false);
            coin->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = {0.35f, 0.25f, 0.02f, 1};
            // Spins about its own axis, the disc's face turned to the road.
            GameObject* holder = GameObject::Create("Drive_Coin");
            // The holder is placed first and stays unrotated, while the disc keeps its 90 degree
            // tilt as a child. Turning the holder about its upright axis then spins the disc like
            // a coin on edge.
            holder->transform().SetPosition({x, 1.2f, z});
            coin->transform().SetParent(&holder->transform(), true);
            holder->AddComponent<Drive_Coin>();
        }
    }
}

}  // namespace content
