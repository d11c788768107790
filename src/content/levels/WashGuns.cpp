/*
 * Builds a gun on a stage object: one painter on the object itself, and a model with its jets as
 * children for each tool level. BuildFoam and BuildWater run the same loop over their own look
 * table, and differ in brush blend, jets and which levels carry a tank. The painter starts
 * disabled and the jets start with no emission, so a finished gun stays idle until something
 * drives it. All levels share the one painter, whose brush size is set by the ToolModelReach on
 * whichever model is enabled.
 */
#include "content/levels/WashGuns.h"

#include <memory>
#include <string>

#include "content/levels/ToolModelReach.h"
#include "content/levels/ToolPiece.h"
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

constexpr float kNozzleHeight = 0.16f;  // the nozzle hangs this far over the surface

// One tool level's appearance; `spotScale` sets the painted width and, more weakly, the size of
// the model.
struct Look {
    const char* name;
    float spotScale;
    float jetAngle;  // cone half angle, degrees
    Color body, trim;
};

const Look kFoamLooks[WashGuns::kToolLevels] = {
    {"Foam Sprayer", 1.0f, 12, Color(0.95f, 0.45f, 0.65f, 1), Color(0.95f, 0.95f, 0.95f, 1)},
    {"Foam Lance", 1.3f, 17, Color(0.2f, 0.55f, 0.9f, 1), Color(0.15f, 0.15f, 0.17f, 1)},
    {"Foam Cannon", 1.65f, 23, Color(0.95f, 0.8f, 0.1f, 1), Color(0.12f, 0.12f, 0.12f, 1)},
};
// The scales repeat those of the foam table. SpotScale reads only the foam table, so change both
// together.
const Look kWaterLooks[WashGuns::kToolLevels] = {
    {"Garden Nozzle", 1.0f, 8, Color(0.2f, 0.7f, 0.3f, 1), Color(0.1f, 0.1f, 0.1f, 1)},
    {"Pressure Washer", 1.3f, 12, Color(0.95f, 0.85f, 0.1f, 1), Color(0.1f, 0.1f, 0.12f, 1)},
    {"Turbo Lance", 1.65f, 17, Color(0.85f, 0.15f, 0.12f, 1), Color(0.75f, 0.76f, 0.8f, 1)},
};

engine::NearbyPainter* AddPainter(GameObject& tool, engine::BrushBlend blend, float spot) {
    auto* painter = tool.AddComponent<engine::NearbyPainter>();
    painter->brush.blend = blend;
    // The first level's width, used until a model's ToolModelReach writes its own.
    painter->brush.size = spot;
    painter->brush.hardness = 0.55f;
    painter->castLength = 0.3f;
    painter->SetEnabled(false);  // the stage enables it while the finger is held
    return painter;
}

// The gun stands over the tool's origin with its nozzle pointing down at the surface.
GameObject* Model(engine::Transform* tool, const Look& look, float spot, bool tank) {
    auto cylinder = engine::Primitives::Cylinder(20);
    auto cube = engine::Primitives::Cube();
    GameObject* model = GameObject::Create(look.name, tool);
    // With a spot of 0.3 m the three levels reach 0.3, 0.39 and 0.495 m. The model must be a
    // direct child of the tool, because the component looks for the painter on its parent.
    model->AddComponent<ToolModelReach>()->reach = spot * look.spotScale;
    engine::Transform* t = &model->transform();
    auto body = ToolPiece::Finish(look.body, 0.2f, 0.6f);
    auto trim = ToolPiece::Finish(look.trim, 0.5f, 0.5f);
    // The model grows by only a fifth of the spot's growth: scales 1, 1.3 and 1.65 give 1, 1.06
    // and 1.13.
    const float s = 0.8f + 0.2f * look.spotScale;
    // A cylinder is 2 high before scaling, so a y scale of 0.03 is a half height: the nozzle spans
    // 0.16 to 0.22 and its mouth stays at kNozzleHeight at every level.
    ToolPiece::Add(cylinder, "Nozzle", t, trim, {0, kNozzleHeight + 0.03f, 0},
                   {0.025f * s, 0.03f, 0.025f * s});
    ToolPiece::Add(cylinder, "Lance", t, trim, {0, kNozzleHeight + 0.12f * s, 0},
                   {0.016f, 0.06f * s, 0.016f});
    // At s = 1 the lance ends at 0.16 + 0.18 = 0.34, which is where the body's underside lies
    // (0.38 less half of 0.08).
    ToolPiece::Add(cube, "Body", t, body, {0, kNozzleHeight + 0.22f * s, 0},
                   {0.07f * s, 0.08f * s, 0.12f * s});
    ToolPiece::Add(cube, "Grip", t, trim, {0, kNozzleHeight + 0.24f * s, -0.09f * s},
                   {0.04f, 0.12f * s, 0.04f});
    if (tank)
        ToolPiece::Add(cylinder, "Tank", t, body, {0, kNozzleHeight + 0.3f * s, 0.06f * s},
                       {0.09f * s, 0.05f * s, 0.09f * s});
    return model;
}

// The fastest, longest-lived particle must cover the 0.16 m from nozzle to surface: foam flies up
// to 1.4 * 0.14 = 0.196 m, water 2.4 * 0.08 = 0.192 m, mist 1.0 * 0.2 = 0.2 m. Check that product
// when changing speed or lifetime.
engine::ParticleSystem* Jet(engine::Transform* tool, const char* name, float angle, const Color& lo,
                            const Color& hi, float speed, float size, float lifetime) {
    GameObject* object = GameObject::Create(name, tool);
    object->transform().SetLocalPosition({0, kNozzleHeight, 0});
    // Forward points down at the surface. The second argument is kForward because an up hint along
    // the looking direction would leave the roll undefined.
    object->transform().SetLocalRotation(engine::Quat::LookRotation(-engine::kUp, engine::kForward));
    auto* jet = object->AddComponent<engine::ParticleSystem>();
    jet->main.startLifetimeMin = lifetime * 0.7f;
    jet->main.startLifetimeMax = lifetime;
    jet->main.startSpeedMin = speed * 0.8f;
    jet->main.startSpeedMax = speed;
    jet->main.startSizeMin = size * 0.6f;
    jet->main.startSizeMax = size;
    jet->main.startColor = engine::MinMaxGradient(lo, hi);
    // Particles already in the air keep their own path when the tool moves.
    jet->main.simulationSpace = engine::ParticleSimulationSpace::World;
    jet->shape.angle = angle;
    jet->shape.radius = 0.006f;
    jet->overLifetime.endAlpha = 0.3f;
    jet->overLifetime.endSizeScale = 2.5f;
    jet->emission.rateOverTime = 0;  // the stage opens it while the finger is held
    return jet;
}

}  // namespace

// `level` indexes the table unchecked, so it must lie in 0 to kToolLevels - 1.
float WashGuns::SpotScale(int level) {
    return kFoamLooks[level].spotScale;
}

WashGuns::Foam WashGuns::BuildFoam(engine::Transform* stage, float spot) {
    Foam foam;
    foam.tool = stage->gameObject();
    foam.painter = AddPainter(*foam.tool, engine::BrushBlend::Erase, spot);
    for (int level = 0; level < kToolLevels; ++level) {
        const Look& look = kFoamLooks[level];
        FoamLevelData record;
        record.levelID = level;
        // Only the second and third foam guns carry a tank. `levelID` equals the record's index in
        // `levels`.
        record.meshObj = Model(&foam.tool->transform(), look, spot, level > 0);
        record.foamFX = Jet(&foam.tool->transform(), "Foam Jet", look.jetAngle, Color(0.92f, 0.94f, 0.97f, 1),
                            Color(1, 1, 1, 1), 1.4f, 0.05f, 0.14f);
        foam.levels.push_back(record);
    }
    return foam;
}

WashGuns::Water WashGuns::BuildWater(engine::Transform* stage, float spot) {
    Water water;
    water.tool = stage->gameObject();
    water.painter = AddPainter(*water.tool, engine::BrushBlend::Restore, spot);
    for (int level = 0; level < kToolLevels; ++level) {
        const Look& look = kWaterLooks[level];
        WashLevelData record;
        record.levelID = level;
        // Of the water guns only the last carries a tank.
        record.meshObj = Model(&water.tool->transform(), look, spot, level == 2);
        record.water = Jet(&water.tool->transform(), "Water Jet", look.jetAngle,
                           Color(0.55f, 0.75f, 0.95f, 0.8f), Color(0.8f, 0.9f, 1, 0.9f), 2.4f, 0.025f, 0.08f);
        // The mist opens at twice the jet's angle, 16, 24 and 34 degrees, and is slower and
        // longer-lived, so it hangs around the jet.
        record.su = Jet(&water.tool->transform(), "Mist", look.jetAngle * 2, Color(0.85f, 0.9f, 1, 0.35f),
                        Color(1, 1, 1, 0.5f), 1.0f, 0.06f, 0.2f);
        water.levels.push_back(record);
    }
    return water;
}

}  // namespace content
