/*
 * Sets up the step in which one wreck part is ground down to metal. Build validates the fields,
 * returns early on a checking run, then puts an erasable layer and a coverage counter on the part.
 * One bare-metal material is shared by the GroundPart left on the part and the GrindV2 that drives
 * the tool. The grinder is posed at the part's middle before its mechanic is attached.
 */
#include "content/levels/GrindStage.h"

#include <memory>
#include <string>

#include "content/levels/AngleGrinder.h"
#include "content/levels/GroundPart.h"
#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/GrindV2.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr int kPlainLayerSide = 256;

// Makes a new material per call, so each ground part owns its metal and can be changed alone.
std::shared_ptr<engine::Material> BareMetal() {
    auto metal = std::make_shared<engine::Material>();
    metal->color = Color(0.5f, 0.53f, 0.58f, 1);
    metal->metallic = 0.95f;
    metal->smoothness = 0.55f;
    return metal;
}

// The coating is the part's own worn texture, on a layer the grinder can erase.
void AddCoating(GameObject& part) {
    auto* layer = part.AddComponent<engine::PaintableTexture>();
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    // Matching the layer to the worn texture's size keeps its detail; without a texture the layer
    // is 256 by 256.
    const engine::Texture* texture =
        renderer && renderer->sharedMaterial ? renderer->sharedMaterial->mainTexture.get() : nullptr;
    layer->textureWidth = texture ? texture->width() : kPlainLayerSide;
    layer->textureHeight = texture ? texture->height() : kPlainLayerSide;
    layer->texture();
    part.AddComponent<engine::CoverageCounter>();
}

}  // namespace

void GrindStage::Build(StageKit& kit, StageFields& fields) {
    const std::string name = fields.Text("part");
    GameObject* part = kit.Object(fields, "part", StageKit::Names::Wreck);
    const auto paintable = LevelCar::PaintableParts(kit.model());
    if (!paintable.count(name)) fields.Fail("part", "names \"" + name + "\", which no grinder reaches whole");
    float brush = fields.Number("brush", kBrushSize);
    if (brush < 0.1f || brush > 1) fields.Fail("brush", "must lie between 0.1 and 1 metres");
    if (!fields.Has("camera")) fields.Fail("a grind stage needs a \"camera\" that frames its part");
    if (!kit.OnShow(name)) fields.Fail("part", "names \"" + name + "\", which is not on the car by then");
    if (kit.standSpinning()) fields.Fail("nobody can grind a part while the stand spins");
    // The checks above run on both kinds of pass; nothing is added to the part or the stage before
    // this point.
    if (kit.checking()) return;

    AddCoating(*part);
    auto* ground = part->AddComponent<GroundPart>();
    // The same pointer goes to the mechanic below, so a change to this material shows in both
    // places.
    ground->bareMetal = BareMetal();

    AngleGrinder::Parts grinder = AngleGrinder::Build(&kit.stage()->transform(), brush);
    // Waiting on the part's middle, facing out of the car, until the finger moves it.
    engine::Bounds bounds = LevelCar::ShownBounds(*part);
    Vector3 centre = kit.CarPointToWorld(kit.WorldPointToCar(bounds.center));
    Vector3 carCentre =
        kit.CarPointToWorld(kit.WorldPointToCar(LevelCar::ShownBounds(*kit.car().wreck()).center));
    // With the part's centre at (0.9, 0.5, 0) and the car's at (0, 0.5, 0), out is (1, 0, 0).
    // Centres within a millimetre give no usable direction, and normalizing a zero vector would
    // yield NaN, so the tool then faces straight up.
    Vector3 out = glm::length(centre - carCentre) > 1e-3f ? glm::normalize(centre - carCentre) : engine::kUp;
    // Turns the tool's own up axis onto the outward direction.
    grinder.tool->transform().SetPositionAndRotation(centre, engine::Quat::FromToRotation(engine::kUp, out));

    auto* grind = grinder.tool->AddComponent<GrindV2>();
    grind->target = part;
    grind->grindMaterial = ground->bareMetal;
    grind->grindLevelDatas = grinder.levels;
}

}  // namespace content
