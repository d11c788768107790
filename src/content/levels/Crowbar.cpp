/*
 * Builds one crowbar model per tool level from a table of sizes and colours, each out of three
 * scaled cubes and a grit effect. The records come back in level order, so a record's place in the
 * list equals its levelID. All the models are created under the same stage object, and choosing
 * which one shows is left to the user of the records.
 */
#include "content/levels/Crowbar.h"

#include <memory>
#include <string>

#include "content/levels/ToolDebris.h"
#include "content/levels/ToolPiece.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

struct Look {
    const char* name;
    float length, thickness;
    Color bar, grip;
};

// Model indexes this table by level, so each level below kToolLevels needs its row here.
const Look kLooks[Crowbar::kToolLevels] = {
    {"Crowbar", 0.7f, 0.03f, Color(0.12f, 0.12f, 0.13f, 1), Color(0.12f, 0.12f, 0.13f, 1)},
    {"Long Crowbar", 0.85f, 0.035f, Color(0.8f, 0.12f, 0.1f, 1), Color(0.1f, 0.1f, 0.1f, 1)},
    {"Pry Bar", 0.95f, 0.045f, Color(0.95f, 0.75f, 0.1f, 1), Color(0.15f, 0.15f, 0.16f, 1)},
};

const ToolDebris::Spray kGrit = {
    0.25f, 0.5f, 0.3f, 0.9f, 0.01f, 0.025f, Color(0.45f, 0.3f, 0.2f, 1), Color(0.75f, 0.6f, 0.45f, 1), 0.8f};

void Piece(const std::string& name, engine::Transform* parent, const Color& color, const Vector3& at,
           const Vector3& scale, const Vector3& euler = Vector3(0)) {
    // Each piece gets a material of its own, so recolouring one leaves the others alone.
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->metallic = 0.7f;
    material->smoothness = 0.5f;
    GameObject* piece = ToolPiece::Add(engine::Primitives::Cube(), name, parent, material, at, scale);
    piece->transform().SetLocalEulerAngles(euler);
}

GameObject* Grit(engine::Transform* parent) {
    // No position is set, so the effect stays at the model's origin, which is the tip.
    GameObject* grit = GameObject::Create("Grit", parent);
    ToolDebris::Add(*grit, kGrit)->emission.rateOverTime = 40;
    return grit;
}

}  // namespace

std::vector<LeverLevelData> Crowbar::Build(engine::Transform* stage) {
    std::vector<LeverLevelData> levels;
    for (int level = 0; level < kToolLevels; ++level) levels.push_back(Model(stage, level));
    return levels;
}

LeverLevelData Crowbar::Model(engine::Transform* stage, int level) {
    const Look& look = kLooks[level];
    LeverLevelData record;
    record.levelID = level;
    record.meshObj = GameObject::Create(look.name, stage);
    engine::Transform* bar = &record.meshObj->transform();
    const float t = look.thickness;
    // The bar is centred at half its length so that it starts at the tip: at 0.7 long it runs from
    // z 0 to 0.7. The grip below is then centred at 0.595 and 0.175 long, and 1.4 times as thick
    // so that it encloses the bar.
    Piece("Bar", bar, look.bar, {0, 0, look.length * 0.5f}, {t, t, look.length});
    Piece("Hook", bar, look.bar, {0, t * 1.5f, -t * 0.6f}, {t, t * 4, t}, {-25, 0, 0});
    Piece("Grip", bar, look.grip, {0, 0, look.length * 0.85f}, {t * 1.4f, t * 1.4f, look.length * 0.25f});
    record.particleLever = Grit(bar);
    return record;
}

}  // namespace content
