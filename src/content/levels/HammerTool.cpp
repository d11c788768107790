/*
 * Models the hammers a player can own, one per tool level, and returns them as records for the
 * hammer mechanic. Build calls Model for each level; Model hangs a pivot under the hammer's root
 * and puts the handle, head and sparks on a model object under that pivot. Turning the pivot alone
 * therefore swings everything visible while the root stays where the striking face lands. Sizes
 * and colours come from a table indexed by level.
 */
#include "content/levels/HammerTool.h"

#include <memory>
#include <string>

#include "content/levels/ToolPiece.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

// No collider: the aiming cast must see only the car.
GameObject* Piece(const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                  engine::Transform* parent, const std::shared_ptr<engine::Material>& material,
                  const Vector3& at, const Vector3& scale, const Vector3& euler = Vector3(0)) {
    GameObject* piece = ToolPiece::Add(mesh, name, parent, material, at, scale);
    piece->transform().SetLocalEulerAngles(euler);
    return piece;
}

// One row per tool level; the row's index is the level, so the table's order must follow the
// levels.
struct Look {
    const char* name;
    float handle;                  // metres from the pivot to the head
    float headRadius, headLength;  // the head stands upright, its face down
    Color grip, head;
};

// Sized to read at playing distance from a camera framing a whole bumper.
const Look kLooks[HammerTool::kToolLevels] = {
    {"Claw Hammer", 0.55f, 0.045f, 0.2f, Color(0.62f, 0.43f, 0.24f, 1), Color(0.55f, 0.57f, 0.6f, 1)},
    {"Fibreglass Hammer", 0.6f, 0.058f, 0.25f, Color(0.9f, 0.2f, 0.12f, 1), Color(0.2f, 0.21f, 0.24f, 1)},
    {"Sledge", 0.7f, 0.08f, 0.34f, Color(0.98f, 0.78f, 0.1f, 1), Color(0.78f, 0.8f, 0.84f, 1)},
};

engine::GameObject* Dust(engine::Transform* parent, int level) {
    GameObject* dust = GameObject::Create("Strike Dust", parent);
    auto* burst = dust->AddComponent<engine::ParticleSystem>();
    burst->main.startLifetimeMin = 0.18f;
    burst->main.startLifetimeMax = 0.35f;
    burst->main.startSpeedMin = 0.8f;
    // The top speed climbs with the level: 1.8, 2.2, then 2.6.
    burst->main.startSpeedMax = 1.8f + 0.4f * float(level);
    burst->main.startSizeMin = 0.015f;
    burst->main.startSizeMax = 0.04f;
    burst->main.startColor = engine::MinMaxGradient(Color(1, 0.62f, 0.2f, 1), Color(1, 0.92f, 0.55f, 1));
    burst->main.gravityModifier = 0.6f;
    // World space leaves sparks where they were thrown instead of dragging them along with the
    // swinging head.
    burst->main.simulationSpace = engine::ParticleSimulationSpace::World;
    burst->shape.shapeType = engine::ParticleShapeType::Sphere;
    burst->shape.radius = 0.03f;
    burst->emission.rateOverTime = 90 + 30.0f * float(level);
    burst->additive = true;
    return dust;
}

}  // namespace

std::vector<HammerLevelData> HammerTool::Build(engine::Transform* holder) {
    std::vector<HammerLevelData> levels;
    // Pushed in order, so a record's position in the list equals its levelID.
    for (int level = 0; level < kToolLevels; ++level) levels.push_back(Model(holder, level));
    return levels;
}

HammerLevelData HammerTool::Model(engine::Transform* holder, int level) {
    const Look& look = kLooks[level];
    auto cylinder = engine::Primitives::Cylinder(18);
    auto cube = engine::Primitives::Cube();
    HammerLevelData record;
    record.levelID = level;
    GameObject* hammer = GameObject::Create(look.name, holder);
    record.hammerObj = &hammer->transform();
    GameObject* pivot = GameObject::Create("Pivot", &hammer->transform());
    // The pivot lies one handle length along +x and the head one handle length back along -x, so
    // at zero angle the two cancel and the striking face sits on the hammer's origin.
    pivot->transform().SetLocalPosition({look.handle, 0, 0});
    // For the first hammer the face at (-0.55, 0) from the pivot turns to about (-0.32, 0.45),
    // which raises the head at rest.
    pivot->transform().SetLocalEulerAngles({0, 0, kRestAngle});
    record.hammerPivot = &pivot->transform();
    record.meshObj = GameObject::Create("Model", &pivot->transform());
    engine::Transform* model = &record.meshObj->transform();
    auto grip = ToolPiece::Finish(look.grip, level == 2 ? 0.1f : 0.0f, 0.35f);
    auto steel = ToolPiece::Finish(look.head, 0.85f, 0.7f);
    const float thick = 0.035f + 0.01f * float(level);
    Piece(cube, "Handle", model, grip, {-look.handle * 0.5f, look.headLength * 0.5f, 0},
          {look.handle, thick * 1.3f, thick});
    // Centred half a head length up, so the lower end, the striking face, stays at y = 0; moving
    // it would shift the point of impact.
    Piece(cylinder, "Head", model, steel, {-look.handle, look.headLength * 0.5f, 0},
          {look.headRadius * 2, look.headLength * 0.5f, look.headRadius * 2});
    // At level 0 the claw's centre is at y = 0.21, just over the top of the 0.2 head.
    if (level == 0)  // the claw above the head
        Piece(cube, "Claw", model, steel, {-look.handle - 0.03f, look.headLength * 1.05f, 0},
              {0.1f, 0.03f, 0.03f}, {0, 0, 30});
    GameObject* dust = Dust(model, level);
    // Placed on the striking face and parented to the model, so the sparks' source follows the
    // swing.
    dust->transform().SetLocalPosition({-look.handle, 0, 0});
    record.hammerEffect = dust;
    return record;
}

}  // namespace content
