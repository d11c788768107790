/*
 * Assembles simple scenery props from coloured primitives. Everything visible goes through Solid,
 * which pairs a mesh shared by all props of a shape with a material of the object's own. The
 * compound props treat `at` as a point on the ground and add half their height to stand on it;
 * parts hung under a scaled box are given in fractions of that box instead. Random variety comes
 * only from the caller's dice, so the order of the rolls is part of the result.
 */
#include "content/purchase/SceneryProps.h"

#include <map>
#include <memory>

#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

namespace content {
namespace {

// Below 1 darkens and above 1 lightens; the result is not clamped, and alpha is always 1.
Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

// One mesh per kind for every prop; props are only seen, never hit, so they carry no collider.
const std::shared_ptr<engine::Mesh>& SharedMesh(PrimitiveType type) {
    static std::map<PrimitiveType, std::shared_ptr<engine::Mesh>> meshes;
    // The lookup inserts an empty pointer for a new shape. Because `mesh` refers to that map
    // entry, the assignment below also fills the cache.
    std::shared_ptr<engine::Mesh>& mesh = meshes[type];
    if (!mesh) mesh = engine::Primitives::Create(type);
    return mesh;
}

}  // namespace

// Position, turn and scale are relative to the parent, so a child of a stretched box is stretched
// with it. The scale is the full size for cubes and spheres, but cylinders and capsules come out
// twice as tall as their y scale.
GameObject* SceneryProps::Solid(PrimitiveType type, const char* name, Transform* parent, Vector3 at,
                                Vector3 scale, Color color, Vector3 euler, float smoothness) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::MeshFilter>()->mesh = SharedMesh(type);
    object->AddComponent<engine::MeshRenderer>();
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles(euler);
    object->transform().SetLocalScale(scale);
    // One material per object, so a later change such as a lamp's glow stays with that object.
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->smoothness = smoothness;
    object->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return object;
}

// Each call advances the shared dice. One roll added or removed anywhere therefore changes all
// later props made from the same seed. Expects min to be no greater than max.
float SceneryProps::Roll(Dice& dice, float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(dice);
}

void SceneryProps::TyreStack(Transform* parent, Vector3 at, Dice& dice) {
    // The cast drops the fraction: a roll of 2.7 gives a stack of 4.
    int count = 2 + static_cast<int>(Roll(dice, 0, 3));
    // Tyres are 0.38 thick and 0.4 apart, which leaves a thin gap between them; the small sideways
    // roll makes the stack uneven.
    for (int i = 0; i < count; ++i)
        Solid(PrimitiveType::Cylinder, "Tyre", parent,
              at + Vector3(Roll(dice, -0.1f, 0.1f), 0.2f + 0.4f * i, 0), {1.3f, 0.19f, 1.3f},
              Color(0.1f, 0.1f, 0.11f, 1));
}

void SceneryProps::ScrapBlock(Transform* parent, Vector3 at, Dice& dice) {
    const Color rust[] = {
        {0.55f, 0.3f, 0.18f, 1}, {0.35f, 0.4f, 0.5f, 1}, {0.6f, 0.55f, 0.3f, 1}, {0.5f, 0.2f, 0.2f, 1}};
    int layers = 1 + static_cast<int>(Roll(dice, 0, 3));
    // The upper limit of 3.99 keeps the truncated colour index within the four entries.
    for (int i = 0; i < layers; ++i)
        Solid(PrimitiveType::Cube, "Scrap", parent, at + Vector3(Roll(dice, -0.3f, 0.3f), 0.6f + 1.2f * i, 0),
              {3.2f, 1.15f, 1.8f}, rust[static_cast<int>(Roll(dice, 0, 3.99f))], {0, Roll(dice, -12, 12), 0});
}

// Stands on `at` and is 2.6 high, the offset that callers use to stack another on top.
void SceneryProps::Container(Transform* parent, Vector3 at, float yaw, Color color) {
    GameObject* box = Solid(PrimitiveType::Cube, "Container", parent, at + Vector3(0, 1.3f, 0),
                            {6, 2.6f, 2.5f}, color, {0, yaw, 0});
    // The ribs are slightly deeper than the box, 1.02 against 1, so they show on both long sides.
    for (float x : {-0.35f, -0.12f, 0.12f, 0.35f})
        Solid(PrimitiveType::Cube, "Rib", &box->transform(), {x, 0, 0}, {0.02f, 0.96f, 1.02f},
              Shade(color, 0.8f));
}

// `size` scales the whole tree. The trunk ends at 2.4 and the main crown begins at 1.8, so they
// overlap without a gap; a smaller, lighter crown sits off centre on top.
void SceneryProps::Tree(Transform* parent, Vector3 at, float size, Color leaves) {
    Solid(PrimitiveType::Cylinder, "Trunk", parent, at + Vector3(0, 1.2f * size, 0),
          {0.4f * size, 1.2f * size, 0.4f * size}, Color(0.42f, 0.28f, 0.16f, 1));
    Solid(PrimitiveType::Sphere, "Crown", parent, at + Vector3(0, 3.2f * size, 0),
          {3 * size, 2.8f * size, 3 * size}, leaves);
    Solid(PrimitiveType::Sphere, "Crown", parent, at + Vector3(0.6f * size, 4.1f * size, 0.2f * size),
          {2 * size, 1.8f * size, 2 * size}, Shade(leaves, 1.12f));
}

void SceneryProps::Pine(Transform* parent, Vector3 at, float size, bool snow) {
    Color green{0.12f, 0.35f, 0.22f, 1};
    Solid(PrimitiveType::Cylinder, "Trunk", parent, at + Vector3(0, 0.6f * size, 0),
          {0.35f * size, 0.6f * size, 0.35f * size}, Color(0.38f, 0.25f, 0.15f, 1));
    for (int i = 0; i < 3; ++i) {
        // The three tiers narrow from 2.8 to 2.0 to 1.2 times the size as they rise.
        float w = (2.8f - 0.8f * i) * size;
        Vector3 p = at + Vector3(0, (1.6f + 1.25f * i) * size, 0);
        Solid(PrimitiveType::Cylinder, "Boughs", parent, p, {w, 0.55f * size, w}, green);
        // The snow disc is narrower than its tier and rises only 0.03 times the size above it, so
        // green stays visible around the rim.
        if (snow)
            Solid(PrimitiveType::Cylinder, "Snow", parent, p + Vector3(0, 0.5f * size, 0),
                  {w * 0.8f, 0.08f * size, w * 0.8f}, Color(0.95f, 0.97f, 1, 1));
    }
}

void SceneryProps::HayBale(Transform* parent, Vector3 at, float yaw) {
    // The 90 degree roll lays the cylinder on its side. Its radius is 0.8, equal to the height of
    // its centre, so it touches the ground.
    Solid(PrimitiveType::Cylinder, "HayBale", parent, at + Vector3(0, 0.8f, 0), {1.6f, 0.7f, 1.6f},
          Color(0.88f, 0.74f, 0.36f, 1), {0, yaw, 90});
}

void SceneryProps::Barn(Transform* parent, Vector3 at, float yaw) {
    GameObject* barn = Solid(PrimitiveType::Cube, "Barn", parent, at + Vector3(0, 3, 0), {9, 6, 7},
                             Color(0.72f, 0.16f, 0.13f, 1), {0, yaw, 0});
    // A cube tipped by 45 degrees and centred on the barn's top: its lower half is sunk into the
    // walls and the upper half forms the ridge.
    Solid(PrimitiveType::Cube, "Roof", &barn->transform(), {0, 0.5f, 0}, {1.05f, 0.55f, 0.72f},
          Color(0.3f, 0.3f, 0.32f, 1), {45, 0, 0});
    // Set just outside the front face at -0.5 so that it is not hidden in the wall; its lower edge
    // meets the barn's floor.
    Solid(PrimitiveType::Cube, "Door", &barn->transform(), {0, -0.2f, -0.51f}, {0.36f, 0.6f, 0.02f},
          Color(0.96f, 0.94f, 0.9f, 1));
}

// The stem's lower end touches the ground at any size. The two arms sit at different heights and
// lengths so that it does not look mirrored.
void SceneryProps::Cactus(Transform* parent, Vector3 at, float size) {
    Color green{0.3f, 0.55f, 0.28f, 1};
    Solid(PrimitiveType::Capsule, "Cactus", parent, at + Vector3(0, 1.6f * size, 0),
          {0.7f * size, 1.6f * size, 0.7f * size}, green);
    Solid(PrimitiveType::Capsule, "Arm", parent, at + Vector3(0.6f * size, 2 * size, 0),
          {0.45f * size, 0.6f * size, 0.45f * size}, green);
    Solid(PrimitiveType::Capsule, "Arm", parent, at + Vector3(-0.55f * size, 1.5f * size, 0),
          {0.42f * size, 0.5f * size, 0.42f * size}, green);
}

void SceneryProps::Rock(Transform* parent, Vector3 at, float size, Color color) {
    // Half the height is 0.5 times the size but the centre is at 0.3, so the rock is partly
    // buried. The turn comes from the size, 32 degrees for 0.8, so differently sized rocks vary
    // without another roll.
    Solid(PrimitiveType::Sphere, "Rock", parent, at + Vector3(0, 0.3f * size, 0),
          {1.6f * size, 1.0f * size, 1.3f * size}, color, {0, size * 40, 8});
}

// `size` is the full width, height and depth, and `at` is the middle of the footprint.
void SceneryProps::Building(Transform* parent, Vector3 at, Vector3 size, Color color) {
    GameObject* block =
        Solid(PrimitiveType::Cube, "Building", parent, at + Vector3(0, size.y / 2, 0), size, color);
    // A height of 28 gives 8 floors and 7 window bands, as the loop starts above the ground floor.
    // Below 6.4 there is one floor or none and no band is made, so the division is never reached
    // with zero.
    int floors = static_cast<int>(size.y / 3.2f);
    for (int f = 1; f < floors; ++f) {
        float y = -0.5f + static_cast<float>(f) / static_cast<float>(floors);
        // In fractions of the block: each band takes 35 percent of a floor's height and sits just
        // in front of the wall.
        Solid(PrimitiveType::Cube, "Windows", &block->transform(), {0, y, -0.505f},
              {0.8f, 0.35f / floors, 0.01f}, Color(0.55f, 0.75f, 0.95f, 1), {0, 0, 0}, 0.8f);
    }
}

void SceneryProps::StreetLamp(Transform* parent, Vector3 at) {
    Color steel{0.25f, 0.27f, 0.3f, 1};
    Solid(PrimitiveType::Cylinder, "Pole", parent, at + Vector3(0, 2.5f, 0), {0.16f, 2.5f, 0.16f}, steel);
    // Arm and lamp reach towards negative z, which is the road side when the lamp stands behind
    // the road.
    Solid(PrimitiveType::Cube, "Arm", parent, at + Vector3(0, 5, -0.5f), {0.12f, 0.12f, 1.2f}, steel);
    GameObject* lamp = Solid(PrimitiveType::Cube, "Lamp", parent, at + Vector3(0, 4.9f, -1.05f),
                             {0.5f, 0.15f, 0.35f}, Color(1, 0.95f, 0.75f, 1));
    // Glows on its own account. This affects one lamp only, since Solid gave it a separate
    // material.
    lamp->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = Color(0.9f, 0.85f, 0.6f, 1);
}

// The trunk bends more with height because the offset grows with i squared: the fifth piece is
// shifted by 0.96 times the lean, close to the crown's full 1.0. A negative lean bends it the
// other way, and zero leaves it straight.
void SceneryProps::Palm(Transform* parent, Vector3 at, float lean) {
    Color trunk{0.6f, 0.45f, 0.28f, 1};
    for (int i = 0; i < 5; ++i)
        Solid(PrimitiveType::Cylinder, "Trunk", parent,
              at + Vector3(lean * i * i * 0.06f, 0.7f + 1.3f * i, 0),
              {0.45f - 0.04f * i, 0.68f, 0.45f - 0.04f * i}, trunk, {0, 0, -lean * 6 * i});
    Vector3 top = at + Vector3(lean * 1.0f, 7, 0);
    // Six flattened spheres, 60 degrees apart, fill the full circle around the top.
    for (int k = 0; k < 6; ++k)
        Solid(PrimitiveType::Sphere, "Frond", parent, top, {4.2f, 0.25f, 1.0f}, Color(0.2f, 0.6f, 0.25f, 1),
              {0, 60.0f * k, -18});
}

void SceneryProps::Umbrella(Transform* parent, Vector3 at, Color color) {
    Solid(PrimitiveType::Cylinder, "Pole", parent, at + Vector3(0, 1.3f, 0), {0.08f, 1.3f, 0.08f},
          Color(0.9f, 0.9f, 0.9f, 1));
    Solid(PrimitiveType::Sphere, "Canopy", parent, at + Vector3(0, 2.6f, 0), {3.2f, 0.7f, 3.2f}, color);
    // The towel's tint is derived from the canopy so that the two contrast: red at 0.95, 0.3, 0.3
    // gives a pale blue-green of 0.62, 0.88, 0.88.
    Solid(PrimitiveType::Cube, "Towel", parent, at + Vector3(1.2f, 0.02f, 0.4f), {1, 0.03f, 2},
          Color(1 - color.r * 0.4f, 1 - color.g * 0.4f, 1 - color.b * 0.4f, 1));
}

void SceneryProps::Crane(Transform* parent, Vector3 at, float yaw) {
    Color paint{0.95f, 0.62f, 0.1f, 1};
    // The root is empty and unscaled, so the parts below use plain units and the yaw turns the
    // crane as a whole.
    GameObject* crane = GameObject::Create("Crane", parent);
    crane->transform().SetLocalPosition(at);
    crane->transform().SetLocalEulerAngles({0, yaw, 0});
    Transform* t = &crane->transform();
    for (float x : {-3.0f, 3.0f})
        for (float z : {-2.0f, 2.0f})
            Solid(PrimitiveType::Cube, "Leg", t, {x, 7, z}, {0.5f, 14, 0.5f}, paint);
    Solid(PrimitiveType::Cube, "Beam", t, {0, 14, 0}, {7, 0.8f, 4.6f}, paint);
    // 22 long and centred at -8, so the boom runs from 3 behind the crane's middle to 19 in front
    // of it.
    Solid(PrimitiveType::Cube, "Boom", t, {0, 14.8f, -8}, {1, 0.8f, 22}, paint);
    Solid(PrimitiveType::Cube, "Cabin", t, {0, 13, -1}, {1.6f, 1.4f, 1.6f}, Color(0.9f, 0.9f, 0.92f, 1));
}

// `at` is the middle of the fence at ground level, and the fence runs along x.
void SceneryProps::FencePanel(Transform* parent, Vector3 at, float length, Color color) {
    Solid(PrimitiveType::Cube, "Fence", parent, at + Vector3(0, 1.4f, 0), {length, 2.8f, 0.12f}, color);
    // A post every 4 units, both ends included when the length divides by 4; the extra 0.01 keeps
    // rounding from dropping the last one. Each post is an object of its own: a length of 2200
    // makes 551.
    for (float x = -length / 2; x <= length / 2 + 0.01f; x += 4)
        Solid(PrimitiveType::Cube, "FencePost", parent, at + Vector3(x, 1.5f, -0.1f), {0.2f, 3, 0.2f},
              Shade(color, 0.7f));
}

}  // namespace content
