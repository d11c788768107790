/*
 * Builds the garage from coloured primitives, in metres with the floor at y = 0. Build makes a
 * root and passes it to one method per group of props. Room, Tyres and Drums place things straight
 * in the root's frame, while Bench and Cabinet first make a node of their own on the floor and
 * measure from that, so each moves as one. Every shape goes through Block, where position means
 * the centre; Drum alone takes the point it stands on. The light and the ambient colours are set
 * outside the root.
 */
#include "content/levels/Workshop.h"

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace content {
namespace {

const Color kConcrete{0.46f, 0.46f, 0.47f, 1};
const Color kWall{0.78f, 0.74f, 0.66f, 1};
const Color kWallBand{0.28f, 0.42f, 0.56f, 1};
const Color kDoor{0.55f, 0.58f, 0.62f, 1};
const Color kSafety{0.95f, 0.76f, 0.12f, 1};
const Color kWood{0.62f, 0.45f, 0.28f, 1};
const Color kSteel{0.35f, 0.37f, 0.4f, 1};
const Color kRubber{0.09f, 0.09f, 0.1f, 1};

// Each call makes its own material, so recolouring one block leaves the others alone.
GameObject* Block(PrimitiveType type, const std::string& name, Transform* parent, Vector3 position,
                  Vector3 scale, Color color, Vector3 euler = Vector3(0), float smoothness = 0.2f) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->transform().SetLocalEulerAngles(euler);
    object->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Create(type);
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->smoothness = smoothness;
    object->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return object;
}

GameObject* Box(const std::string& name, Transform* parent, Vector3 position, Vector3 size, Color color) {
    return Block(PrimitiveType::Cube, name, parent, position, size, color);
}

// A cylinder standing on the floor: the primitive is 2 high about its middle.
GameObject* Drum(const std::string& name, Transform* parent, Vector3 base, float radius, float height,
                 Color color) {
    // An oil drum of radius 0.32 and height 0.95 gets the scale (0.64, 0.475, 0.64) and a centre
    // 0.475 above `base`, which puts its underside on `base`.
    return Block(PrimitiveType::Cylinder, name, parent, base + Vector3(0, height * 0.5f, 0),
                 {radius * 2, height * 0.5f, radius * 2}, color, Vector3(0), 0.45f);
}

}  // namespace

// The returned root holds the room and props but not the light, so removing the root leaves the
// lighting in place.
GameObject* Workshop::Build() {
    GameObject* root = GameObject::Create("Workshop");
    Room(&root->transform());
    Bench(&root->transform());
    Cabinet(&root->transform());
    Tyres(&root->transform());
    Drums(&root->transform());
    Lights();
    return root;
}

void Workshop::Room(Transform* root) {
    GameObject* floor = Block(PrimitiveType::Plane, "Floor", root, {0, 0, 0}, {2.4f, 1, 2.4f}, kConcrete);
    // Solid for parts knocked off the car, and out of the way of every finger's ray.
    auto* ground = floor->AddComponent<engine::BoxCollider>();
    // In the floor's own units: scaled by 2.4, the 10 becomes 24 m, the length of the walls. The
    // slab is 0.2 thick with its centre at -0.1, so its top is level with the floor.
    ground->size = {10, 0.2f, 10};
    ground->center = {0, -0.1f, 0};
    floor->SetLayer(engine::LayerMask::kIgnoreRaycast);
    // The stand's bay, marked out on the floor.
    for (float x : {-3.4f, 3.4f}) Box("Bay Line", root, {x, 0.005f, 0}, {0.12f, 0.01f, 7.6f}, kSafety);
    // The side lines' outer edges lie at 3.4 + 0.06 = 3.46, so a length of 6.92 ends flush with
    // them at both corners.
    for (float z : {-3.8f, 3.8f}) Box("Bay Line", root, {0, 0.005f, z}, {6.92f, 0.01f, 0.12f}, kSafety);
    // Walls are 6 high with their centres at 3, so they stand on the floor.
    Box("Back Wall", root, {0, 3, -8}, {24, 6, 0.3f}, kWall);
    Box("Side Wall R", root, {9, 3, 0}, {0.3f, 6, 24}, kWall);
    Box("Side Wall L", root, {-9, 3, 0}, {0.3f, 6, 24}, kWall);
    Box("Front Wall", root, {0, 3, 10}, {24, 6, 0.3f}, kWall);
    // The wall's inner face is at -8 + 0.15 = -7.85, and a band 0.1 thick centred at -7.8 has its
    // back exactly there. The front and side bands follow the same sum; move them along with their
    // walls.
    Box("Back Band", root, {0, 0.6f, -7.8f}, {24, 1.2f, 0.1f}, kWallBand);
    Box("Front Band", root, {0, 0.6f, 9.8f}, {24, 1.2f, 0.1f}, kWallBand);
    for (float x : {-8.8f, 8.8f}) Box("Side Band", root, {x, 0.6f, 0}, {0.1f, 1.2f, 24}, kWallBand);
    // A roller door in the back wall, its slats picked out.
    Box("Roller Door", root, {0, 2.1f, -7.8f}, {5.2f, 4.2f, 0.1f}, kDoor);
    // Eleven slats at 0.35 to 3.85 split the 4.2 m door into twelve equal strips. They stand 1 cm
    // clear of the door's face at -7.75.
    for (int i = 1; i < 12; ++i)
        Box("Door Slat", root, {0, 0.35f * float(i), -7.72f}, {5.2f, 0.04f, 0.04f},
            Color(0.42f, 0.45f, 0.5f, 1));
    // The beam spans 4.2 to 4.4, so it rests on the door's top edge.
    Box("Door Frame", root, {0, 4.3f, -7.75f}, {5.6f, 0.2f, 0.2f}, kSafety);
}

void Workshop::Bench(Transform* root) {
    Transform* bench = &GameObject::Create("Workbench", root)->transform();
    bench->SetLocalPosition({5.4f, 0, -6.9f});
    // The top spans 0.86 to 0.94: the legs are 0.86 high to meet its underside, and whatever
    // stands on the bench starts at 0.94. A new height means changing all of these.
    Box("Top", bench, {0, 0.9f, 0}, {2.6f, 0.08f, 0.9f}, kWood);
    for (float x : {-1.2f, 1.2f})
        for (float z : {-0.38f, 0.38f}) Box("Leg", bench, {x, 0.43f, z}, {0.08f, 0.86f, 0.08f}, kSteel);
    Box("Shelf", bench, {0, 0.25f, 0}, {2.5f, 0.05f, 0.82f}, kWood);
    // The centre is 0.94 plus half the height of 0.16; the toolbox follows the same sum, 0.94 +
    // 0.12 = 1.06.
    Box("Vice", bench, {-0.9f, 1.02f, 0.2f}, {0.22f, 0.16f, 0.3f}, Color(0.2f, 0.36f, 0.62f, 1));
    Box("Toolbox", bench, {0.6f, 1.06f, -0.1f}, {0.7f, 0.24f, 0.32f}, Color(0.82f, 0.16f, 0.12f, 1));
    // Cans 0.1 wide stand 0.14 apart, leaving 4 cm between them, and shade from blue towards red
    // along the row.
    for (int i = 0; i < 4; ++i)
        Drum("Spray Can", bench, {-0.2f + 0.14f * float(i), 0.94f, 0.25f}, 0.05f, 0.22f,
             Color(0.2f + 0.2f * float(i), 0.5f, 0.9f - 0.2f * float(i), 1));
    // Pegboard with tools over the bench.
    Box("Pegboard", bench, {0, 2.0f, -0.4f}, {2.6f, 1.3f, 0.04f}, Color(0.7f, 0.58f, 0.42f, 1));
    // Lengths repeat in threes, 0.5, 0.58, 0.66, 0.5, 0.58, around one centre height, and the
    // spanners stay 5 mm clear of the board's face.
    for (int i = 0; i < 5; ++i)
        Box("Spanner", bench, {-1 + 0.5f * float(i), 2.0f, -0.36f},
            {0.05f, 0.5f + 0.08f * float(i % 3), 0.03f}, kSteel);
}

void Workshop::Cabinet(Transform* root) {
    Transform* cabinet = &GameObject::Create("Tool Cabinet", root)->transform();
    cabinet->SetLocalPosition({-5.6f, 0, -7.2f});
    Color red(0.8f, 0.13f, 0.1f, 1);
    Box("Body", cabinet, {0, 0.6f, 0}, {1.4f, 1.2f, 0.7f}, red);
    // The body's front is at 0.35, so handles centred at 0.36 sink 5 mm into it and stand out 2.5
    // cm.
    for (int i = 0; i < 5; ++i)
        Box("Drawer Handle", cabinet, {0, 0.2f + 0.22f * float(i), 0.36f}, {1.0f, 0.03f, 0.03f}, kSteel);
    // The chest starts at 1.2, the top of the body, and the lid dips 5 mm into the chest so that
    // no gap shows.
    Box("Top Chest", cabinet, {0, 1.5f, -0.05f}, {1.3f, 0.6f, 0.55f}, red);
    Box("Lid", cabinet, {0, 1.82f, -0.05f}, {1.34f, 0.05f, 0.58f}, Color(0.25f, 0.25f, 0.27f, 1));
}

void Workshop::Tyres(Transform* root) {
    for (int stack = 0; stack < 2; ++stack) {
        Vector3 base(7.6f, 0, -5.4f + 1.0f * float(stack));
        // Four tyres in the first stack, three in the second. The stacks are 1 m apart against a
        // tyre width of 0.76.
        for (int i = 0; i < 4 - stack; ++i) {
            // A step of 0.26 for a height of 0.25 leaves a 1 cm groove that keeps the tyres apart
            // to the eye.
            Drum("Tyre", root, base + Vector3(0, 0.26f * float(i), 0), 0.38f, 0.25f, kRubber);
            // Raised 1 cm, the hub shows above the tyre's top face instead of lying level with it,
            // and reaches just to the next tyre's base.
            Drum("Hub", root, base + Vector3(0, 0.26f * float(i) + 0.01f, 0), 0.2f, 0.25f,
                 Color(0.3f, 0.3f, 0.32f, 1));
        }
    }
}

// The drums' centres are at least 0.76 apart against a width of 0.64, so they never overlap. The
// jack and the cone are centred at half their height to stand on the floor.
void Workshop::Drums(Transform* root) {
    Drum("Oil Drum", root, {-7.6f, 0, -5.8f}, 0.32f, 0.95f, Color(0.12f, 0.32f, 0.6f, 1));
    Drum("Oil Drum", root, {-7.5f, 0, -5.0f}, 0.32f, 0.95f, Color(0.14f, 0.5f, 0.28f, 1));
    Drum("Oil Drum", root, {-6.9f, 0, -5.5f}, 0.32f, 0.95f, Color(0.12f, 0.32f, 0.6f, 1));
    Box("Jack", root, {6.6f, 0.1f, 2.5f}, {0.5f, 0.2f, 1.1f}, Color(0.85f, 0.15f, 0.1f, 1));
    Box("Cone", root, {3.9f, 0.25f, 4.2f}, {0.3f, 0.5f, 0.3f}, Color(0.95f, 0.45f, 0.1f, 1));
}

// The light is created without a parent and the ambient settings are static, so both apply to the
// scene as a whole.
void Workshop::Lights() {
    GameObject* sun = GameObject::Create("Directional Light");
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 1.05f;
    light->color = Color(1, 0.96f, 0.9f, 1);
    // Pitched 52 degrees down and turned 35 degrees to one side, so that walls facing different
    // ways are lit differently.
    sun->transform().SetEulerAngles({52, -35, 0});
    engine::RenderSettings::ambientSkyColor = Color(0.62f, 0.64f, 0.68f, 1);
    engine::RenderSettings::ambientGroundColor = Color(0.32f, 0.3f, 0.28f, 1);
    engine::RenderSettings::ambientIntensity = 1;
}

}  // namespace content
