#include "content/levels/AngleGrinder.h"

#include <memory>
#include <string>

#include "content/levels/ToolModelReach.h"
#include "content/levels/ToolPiece.h"
#include "mechanics/GrindingRotate.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/paint/NearbyPainter.h"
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

struct Look {
    const char* name;
    float disc;  // diameter, metres
    Color discColour, body, accent;
};

const Look kLooks[AngleGrinder::kToolLevels] = {
    {"Grinder", 0.16f, Color(0.55f, 0.56f, 0.58f, 1), Color(0.16f, 0.45f, 0.75f, 1),
     Color(0.1f, 0.1f, 0.1f, 1)},
    {"Pro Grinder", 0.21f, Color(0.78f, 0.2f, 0.15f, 1), Color(0.92f, 0.5f, 0.08f, 1),
     Color(0.12f, 0.12f, 0.12f, 1)},
    {"Diamond Grinder", 0.27f, Color(0.96f, 0.8f, 0.1f, 1), Color(0.15f, 0.15f, 0.17f, 1),
     Color(0.85f, 0.1f, 0.1f, 1)},
};

constexpr float kDiscLift = 0.02f;  // the disc's face just clears the surface

engine::ParticleSystem* Effect(engine::Transform* parent, const char* name, const Color& lo, const Color& hi,
                               float speed, float size, float lifetime, float angle, float gravity) {
    GameObject* object = GameObject::Create(name, parent);
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->main.startLifetimeMin = lifetime * 0.6f;
    effect->main.startLifetimeMax = lifetime;
    effect->main.startSpeedMin = speed * 0.6f;
    effect->main.startSpeedMax = speed;
    effect->main.startSizeMin = size * 0.5f;
    effect->main.startSizeMax = size;
    effect->main.startColor = engine::MinMaxGradient(lo, hi);
    effect->main.gravityModifier = gravity;
    effect->main.simulationSpace = engine::ParticleSimulationSpace::World;
    effect->shape.angle = angle;
    effect->shape.radius = 0.01f;
    effect->emission.rateOverTime = 0;  // the stage opens them while coating comes off
    return effect;
}

}  // namespace

float AngleGrinder::DiscDiameter(int level) {
    return kLooks[level].disc;
}

AngleGrinder::Parts AngleGrinder::Build(engine::Transform* stage, float brushSize) {
    Parts parts;
    parts.tool = stage->gameObject();
    parts.eraser = parts.tool->AddComponent<engine::NearbyPainter>();
    parts.eraser->brush.blend = engine::BrushBlend::Erase;
    parts.eraser->brush.size = brushSize;
    parts.eraser->brush.hardness = 0.7f;
    parts.eraser->castLength = 0.3f;  // reaches into the dents of a wreck's panel
    parts.eraser->SetEnabled(false);  // the stage enables it while the finger is held
    for (int level = 0; level < kToolLevels; ++level)
        parts.levels.push_back(Model(&parts.tool->transform(), level, brushSize));
    return parts;
}

// The tool's origin is the middle of the disc's face, its up out of the surface: the motor stands
// on the disc and the handle reaches out sideways.
GrindLevelData AngleGrinder::Model(engine::Transform* tool, int level, float brushSize) {
    const Look& look = kLooks[level];
    auto cylinder = engine::Primitives::Cylinder(24);
    auto cube = engine::Primitives::Cube();
    GrindLevelData record;
    record.levelID = level;
    record.meshObj = GameObject::Create(look.name, tool);
    // The brush grows with the disc, from the stage's size at the first level.
    record.meshObj->AddComponent<ToolModelReach>()->reach = brushSize * look.disc / kLooks[0].disc;
    engine::Transform* model = &record.meshObj->transform();
    auto body = ToolPiece::Finish(look.body, 0.2f, 0.5f);
    auto accent = ToolPiece::Finish(look.accent, 0.1f, 0.3f);
    auto guard = ToolPiece::Finish(Color(0.6f, 0.62f, 0.65f, 1), 0.9f, 0.6f);
    const float scale = look.disc / kLooks[0].disc;

    GameObject* disc = GameObject::Create("Disc", model);
    disc->transform().SetLocalPosition({0, kDiscLift, 0});
    ToolPiece::Add(cylinder, "Face", &disc->transform(), ToolPiece::Finish(look.discColour, 0.7f, 0.4f),
                   Vector3(0), {look.disc, 0.004f, look.disc});
    // A mark on the face so that the spin shows.
    ToolPiece::Add(cube, "Mark", &disc->transform(), accent, {look.disc * 0.25f, 0.0045f, 0},
                   {look.disc * 0.3f, 0.002f, 0.012f});
    record.flexHead = &disc->transform();

    ToolPiece::Add(cylinder, "Guard", model, guard, {0, kDiscLift + 0.012f, -look.disc * 0.1f},
                   {look.disc * 1.08f, 0.006f, look.disc * 0.9f});
    ToolPiece::Add(cylinder, "Gearbox", model, body, {0, kDiscLift + 0.04f * scale, 0},
                   {0.07f * scale, 0.03f * scale, 0.07f * scale});
    ToolPiece::Add(cube, "Motor", model, body, {0.11f * scale, kDiscLift + 0.06f * scale, 0},
                   {0.2f * scale, 0.065f * scale, 0.065f * scale});
    ToolPiece::Add(cube, "Grip", model, accent, {0.25f * scale, kDiscLift + 0.06f * scale, 0},
                   {0.1f * scale, 0.05f * scale, 0.05f * scale});
    ToolPiece::Add(cylinder, "Side Handle", model, accent, {0, kDiscLift + 0.06f * scale, 0.07f * scale},
                   {0.03f, 0.05f * scale, 0.03f});
    // The motor's fan turns whenever the grinder is out.
    GameObject* fan =
        ToolPiece::Add(cube, "Fan", model, accent, {0.205f * scale, kDiscLift + 0.06f * scale, 0},
                       {0.004f, 0.05f * scale, 0.012f});
    fan->AddComponent<GrindingRotate>();

    // Dust and powder fall off the disc's rim; sparks fly up and away from the camera side.
    const Vector3 rim{-look.disc * 0.45f, kDiscLift, 0};
    record.grindEffect = Effect(model, "Dust", Color(0.45f, 0.36f, 0.28f, 0.8f),
                                Color(0.6f, 0.5f, 0.4f, 0.9f), 0.6f, 0.05f * scale, 0.7f, 40, 0.2f);
    record.sparkEffect = Effect(model, "Sparks", Color(1, 0.55f, 0.1f, 1), Color(1, 0.9f, 0.5f, 1), 3.2f,
                                0.045f * scale, 0.35f, 22, 1.0f);
    record.sparkEffect->additive = true;
    record.grindPowder = Effect(model, "Powder", Color(0.5f, 0.28f, 0.14f, 1), Color(0.66f, 0.4f, 0.2f, 1),
                                1.2f, 0.02f * scale, 0.5f, 30, 0.6f);
    for (engine::ParticleSystem* effect : {record.grindEffect, record.sparkEffect, record.grindPowder}) {
        effect->transform().SetLocalPosition(rim);
        // Out of the rim, along the surface and a little up.
        effect->transform().SetLocalRotation(
            engine::Quat::LookRotation(glm::normalize(Vector3(-1, 0.35f, 0)), engine::kUp));
    }
    return record;
}

}  // namespace content
