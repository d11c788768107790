#include "content/levels/SprayCan.h"

#include <string>

#include "content/levels/SprayCanHold.h"
#include "content/levels/ToolPiece.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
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

// Primitives are one unit across and the cylinder two high: these give metres.
Vector3 Tube(float radius, float height) {
    return {radius * 2, height * 0.5f, radius * 2};
}

struct Look {
    const char* name;
    float radius, height;
    Color body, cap;
    float metallic;
};

// Level 0 a plain rattle can, 1 a taller pro can, 2 a gun with a paint cup.
const Look kLooks[SprayCan::kToolLevels] = {
    {"Rattle Can", 0.034f, 0.19f, Color(0.86f, 0.87f, 0.89f, 1), Color(0.96f, 0.96f, 0.96f, 1), 0.6f},
    {"Pro Can", 0.038f, 0.23f, Color(0.1f, 0.1f, 0.12f, 1), Color(0.8f, 0.81f, 0.83f, 1), 0.3f},
    {"Spray Gun", 0.045f, 0.1f, Color(0.82f, 0.84f, 0.87f, 1), Color(0.15f, 0.15f, 0.17f, 1), 0.9f},
};

}  // namespace

SprayCan::Parts SprayCan::Build(engine::Transform* stage, const Color& paint, float brushSize) {
    Parts parts;
    parts.tool = stage->gameObject();
    parts.painter = parts.tool->AddComponent<engine::NearbyPainter>();
    parts.painter->brush.size = brushSize;
    parts.painter->brush.color = paint;
    parts.painter->brush.hardness = 0.75f;
    parts.painter->castLength = 0.3f;  // reaches into the dents of a wreck's panel
    parts.painter->SetEnabled(false);  // the stage enables it while the finger is held
    GameObject* hold = GameObject::Create("Hold", &parts.tool->transform());
    hold->AddComponent<SprayCanHold>();
    parts.band = ToolPiece::Finish(paint, 0.2f, 0.7f);
    for (int level = 0; level < kToolLevels; ++level)
        parts.levels.push_back(Model(&hold->transform(), level, paint, parts.band));
    return parts;
}

// The hold's origin is the nozzle, its forward the spray's way: the body hangs below it.
PaintLevelData SprayCan::Model(engine::Transform* hold, int level, const Color& paint,
                               const std::shared_ptr<engine::Material>& band) {
    const Look& look = kLooks[level];
    auto cylinder = engine::Primitives::Cylinder(20);
    auto sphere = engine::Primitives::Sphere(14, 8);
    auto cube = engine::Primitives::Cube();
    PaintLevelData record;
    record.levelID = level;
    record.meshObj = GameObject::Create(look.name, hold);
    engine::Transform* model = &record.meshObj->transform();
    auto body = ToolPiece::Finish(look.body, look.metallic, 0.75f);
    auto cap = ToolPiece::Finish(look.cap, 0.2f, 0.6f);
    const float axisZ = -0.045f;  // the body stands behind the nozzle
    if (level < 2) {
        float top = -0.025f;
        ToolPiece::Add(cylinder, "Body", model, body, {0, top - look.height * 0.5f, axisZ},
                       Tube(look.radius, look.height));
        ToolPiece::Add(cylinder, "Band", model, band, {0, top - look.height * 0.42f, axisZ},
                       Tube(look.radius * 1.02f, look.height * 0.45f));
        ToolPiece::Add(sphere, "Shoulder", model, body, {0, top, axisZ},
                       Vector3(look.radius * 2, look.radius * 1.1f, look.radius * 2));
        ToolPiece::Add(cylinder, "Collar", model, cap, {0, top + 0.012f, axisZ}, Tube(0.012f, 0.016f));
    } else {
        // A gravity gun: the cup on top holds the paint, the grip hangs below.
        ToolPiece::Add(cube, "Barrel", model, body, {0, -0.02f, axisZ * 0.6f}, {0.05f, 0.05f, 0.11f});
        ToolPiece::Add(cylinder, "Cup", model, band, {0, 0.035f, axisZ - 0.01f}, Tube(look.radius, 0.07f));
        ToolPiece::Add(cylinder, "Lid", model, cap, {0, 0.074f, axisZ - 0.01f},
                       Tube(look.radius * 1.05f, 0.01f));
        ToolPiece::Add(cube, "Grip", model, cap, {0, -0.1f, axisZ - 0.03f}, {0.035f, 0.13f, 0.04f});
    }
    // The nozzle at rest, and pressed down by the finger while spraying.
    record.spreyDefault = ToolPiece::Add(cube, "Nozzle", model, cap, {0, level < 2 ? 0.0f : -0.01f, -0.01f},
                                         {0.02f, 0.018f, 0.03f});
    record.spreyPress = ToolPiece::Add(cube, "Nozzle Pressed", model, cap,
                                       {0, level < 2 ? -0.008f : -0.018f, -0.01f}, {0.021f, 0.012f, 0.032f});
    GameObject* jet = GameObject::Create("Jet", hold);
    jet->transform().SetLocalPosition({0, 0, 0.01f});
    auto* spray = jet->AddComponent<engine::ParticleSystem>();
    spray->main.startLifetimeMin = 0.08f;
    spray->main.startLifetimeMax = 0.12f;
    spray->main.startSpeedMin = 2.0f;
    spray->main.startSpeedMax = 2.6f;
    spray->main.startSizeMin = 0.02f;
    spray->main.startSizeMax = 0.05f;
    spray->main.startColor =
        engine::MinMaxGradient(Color(paint.r * 0.85f, paint.g * 0.85f, paint.b * 0.85f, 1), paint);
    spray->main.simulationSpace = engine::ParticleSimulationSpace::World;
    spray->shape.angle = 16 + 4.0f * level;
    spray->shape.radius = 0.004f;
    spray->overLifetime.endAlpha = 0.2f;
    spray->overLifetime.endSizeScale = 3.5f;
    spray->emission.rateOverTime = 0;  // the stage opens it while the finger is held
    record.spreyEffect = spray;
    return record;
}

}  // namespace content
