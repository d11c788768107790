/*
 * Builds the torches, guide strip and cut mark that the laser mechanic works with. Build makes one
 * torch per tool level at the same pose, then a translucent guide material and two prefabs whose
 * factories create the strip and the mark on demand. Torch lays its pieces out in the cutter's own
 * frame, so the seam's normal is first brought into that frame and then used to place the body,
 * beam and sparks. The caller supplies a world position, a facing and a normal that belong to the
 * same seam.
 */
#include "content/levels/LaserCutter.h"

#include <string>

#include "content/levels/ToolDebris.h"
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
using engine::Quaternion;
using engine::Vector3;

namespace content {
namespace {

constexpr float kNozzleHeight = 0.09f;  // the torch's tip above the seam
constexpr float kMarkSize = 0.02f;
constexpr float kStripWidth = 0.028f;
const Color kHot{1, 0.32f, 0.05f, 1};

// Without a glow argument the emission is Color(0), so the piece has no light of its own.
std::shared_ptr<engine::Material> Finish(const Color& color, float metallic, const Color& glow = Color(0)) {
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    m->metallic = metallic;
    m->smoothness = 0.6f;
    m->emission = glow;
    return m;
}

// One row per tool level, in level order, because Torch indexes the table with the level.
struct Look {
    const char* name;
    Color body, beam;
    float beamRadius;
    float topSpeed;
};

const Look kLooks[LaserCutter::kToolLevels] = {
    {"Workshop Torch", Color(0.55f, 0.57f, 0.6f, 1), Color(1, 0.15f, 0.1f, 1), 0.004f, 1.0f},
    {"Pro Cutter", Color(0.12f, 0.32f, 0.8f, 1), Color(1, 0.6f, 0.1f, 1), 0.006f, 1.5f},
    {"Plasma Head", Color(0.9f, 0.72f, 0.2f, 1), Color(0.55f, 0.3f, 1, 1), 0.008f, 2.0f},
};

}  // namespace

LaserCutter::Parts LaserCutter::Build(engine::Transform* stage, const Vector3& at, const Quaternion& facing,
                                      const Vector3& normal) {
    Parts parts;
    for (int level = 0; level < kToolLevels; ++level)
        parts.levels.push_back(Torch(stage, level, at, facing, normal));

    // Alpha is zero, so under the blending set below the strip's colour adds nothing until the
    // alpha is raised.
    auto guide = Finish(Color(0, 1, 0.1f, 0), 0, Color(0, 0.5f, 0.05f, 1));
    // Ordinary alpha blending; leaving depth writes off and drawing in the transparent queue keeps
    // the strip from hiding what lies behind it.
    guide->SetInt("_SrcBlend", static_cast<int>(engine::BlendFactor::SrcAlpha));
    guide->SetInt("_DstBlend", static_cast<int>(engine::BlendFactor::OneMinusSrcAlpha));
    guide->SetInt("_ZWrite", 0);
    guide->renderQueue = engine::RenderQueue::Transparent;
    // The strip factory captures this same pointer, so changing the returned material changes
    // every strip made from the prefab.
    parts.guideMaterial = guide;
    // Unit length along z spans a fifth of a unit: the laser's z scale of 5 x d spans d.
    parts.guideStrip = engine::Prefab([guide](engine::Transform* parent) {
        GameObject* strip = GameObject::Create("Guide Strip", parent);
        // A 0.2 long cube centred at z = 0.1 runs from 0 to 0.2, so the strip grows forward from
        // its origin. For a 0.4 metre segment the scale is 5 * 0.4 = 2, and 2 * 0.2 gives 0.4.
        ToolPiece::Add(engine::Primitives::Cube(), "Strip", &strip->transform(), guide, {0, 0, 0.1f},
                       {kStripWidth, kStripWidth * 0.5f, 0.2f});
        return strip;
    });
    parts.cutMark = engine::Prefab([](engine::Transform* parent) {
        GameObject* mark = GameObject::Create("Cut Mark", parent);
        mark->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Sphere(8, 6);
        // Each run of the factory makes its own hot material, unlike the strips, which share
        // theirs.
        mark->AddComponent<engine::MeshRenderer>()->sharedMaterial =
            Finish(kHot, 0, Color(0.6f, 0.15f, 0, 1));
        mark->transform().SetLocalScale(Vector3(kMarkSize));
        return mark;
    });
    return parts;
}

LaserLevelData LaserCutter::Torch(engine::Transform* stage, int level, const Vector3& at,
                                  const Quaternion& facing, const Vector3& normal) {
    const Look& look = kLooks[level];
    LaserLevelData record;
    record.levelID = level;
    record.topSpeed = look.topSpeed;
    record.meshObj = GameObject::Create(look.name, stage);
    engine::Transform* cutter = &record.meshObj->transform();
    cutter->SetPositionAndRotation(at, facing);
    // If facing turns local z to world x, a world normal of (0, 0, -1) becomes (1, 0, 0) here.
    // Using the world normal directly would lean the torch wrongly whenever facing is not the
    // identity.
    const Vector3 up = glm::inverse(facing) * normal;  // the seam's normal in the torch's own frame
    const Quaternion upright = engine::Quat::FromToRotation(engine::kUp, up);

    // The torch body stands along the normal, its tip just clear of the panel.
    GameObject* model = GameObject::Create("Mesh", cutter);
    // The model's origin is the nozzle's tip, so this offset is the gap between tip and seam.
    model->transform().SetLocalPosition(up * kNozzleHeight);
    model->transform().SetLocalRotation(upright);
    record.rotluMesh = &model->transform();
    auto body = Finish(look.body, 0.7f);
    auto dark = Finish(Color(0.12f, 0.12f, 0.13f, 1), 0.4f);
    auto cylinder = engine::Primitives::Cylinder(16);
    ToolPiece::Add(cylinder, "Nozzle", &model->transform(), dark, {0, 0.015f, 0}, {0.018f, 0.015f, 0.018f});
    // The body thickens with the level: 0.05, 0.056, then 0.062.
    ToolPiece::Add(cylinder, "Body", &model->transform(), body, {0, 0.09f, 0},
                   {0.05f + 0.006f * level, 0.06f, 0.05f + 0.006f * level});
    ToolPiece::Add(cylinder, "Hose", &model->transform(), dark, {0, 0.2f, 0}, {0.016f, 0.06f, 0.016f});

    auto beam = Finish(look.beam, 0, look.beam);
    // Centred at 0.045, half the nozzle height, and reaching 0.045 each way, the beam fills the
    // gap from seam to tip. Both numbers derive from kNozzleHeight, so changing that keeps the
    // beam fitted.
    record.laser = ToolPiece::Add(cylinder, "Beam", cutter, beam, up * (kNozzleHeight * 0.5f),
                                  {look.beamRadius * 2, kNozzleHeight * 0.5f, look.beamRadius * 2});
    record.laser->transform().SetLocalRotation(upright);
    // The beam starts switched off; the record hands it to the mechanic.
    record.laser->SetActive(false);

    GameObject* sparks = GameObject::Create("Sparks", cutter);
    // Points the emitter's forward axis along the normal, so the sparks leave the panel instead of
    // entering it.
    sparks->transform().SetLocalRotation(engine::Quat::FromToRotation(engine::kForward, up));
    const ToolDebris::Spray spray = {0.15f,     0.35f, 0.8f, 1.6f, 0.008f, 0.018f, Color(1, 0.7f, 0.2f, 1),
                                     look.beam, 0.8f};
    auto* effect = ToolDebris::Add(*sparks, spray);
    effect->shape.angle = 60;
    effect->additive = true;
    // At rate zero no sparks flow until the rate is raised through the record's laserEffect.
    effect->emission.rateOverTime = 0;
    record.laserEffect = effect;

    // An empty object at the cutter's origin, on the seam, which moves along with the torch.
    record.laserFollowedObj = &GameObject::Create("Camera Target", cutter)->transform();
    return record;
}

}  // namespace content
