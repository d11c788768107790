/*
 * Turns the fields of a paint stage into a live stage: it checks them, prepares the part's
 * surface, gives it a paintable layer and sets a spray can in front of it. Every check here comes
 * before the early return for a checking run, which therefore adds no component and changes no
 * material. After that the order matters: primer goes on before the layer is made, the layer's
 * texture exists before the restored part is pointed at it, and the can takes its pose from the
 * part's shown bounds.
 */
#include "content/levels/PaintStage.h"

#include <map>
#include <string>

#include "content/car/CarModel.h"
#include "content/levels/GroundPart.h"
#include "content/levels/LevelCar.h"
#include "content/levels/RepaintGroundPart.h"
#include "content/levels/SprayCan.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/PaintV2.h"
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

// Side in texels of the layer on a part whose material has no texture to take a size from.
constexpr int kPlainLayerSide = 256;
// Used both for the material under the layer and for the texels that Prime writes, so that the two
// greys agree.
const Color kPrimer{0.42f, 0.43f, 0.45f, 1};

// Works the list out once per model number and keeps it for the life of the program. The returned
// reference stays good when other models are added, because a std::map does not move its entries.
const std::map<std::string, Color>& Paintable(const CarModel& model) {
    static std::map<int, std::map<std::string, Color>> byModel;
    auto it = byModel.find(model.number);
    if (it == byModel.end()) it = byModel.emplace(model.number, LevelCar::PaintableParts(model)).first;
    return it->second;
}

// Joins the names in map order for an error text: "Door" and "Hood" give "Door, Hood", and an
// empty map gives an empty text.
std::string Listed(const std::map<std::string, Color>& parts) {
    std::string text;
    for (const auto& entry : parts) text += (text.empty() ? "" : ", ") + entry.first;
    return text;
}

// What shows under the layer while it is still clear: the part as it is, or primer on a new one.
std::shared_ptr<engine::Material> Underneath(const engine::MeshRenderer& renderer, bool newPart) {
    // A clone, so that a change to the material under the layer does not reach the one the
    // renderer shares.
    if (!newPart && renderer.sharedMaterial) return renderer.sharedMaterial->Clone();
    auto primer = std::make_shared<engine::Material>();
    primer->color = kPrimer;
    primer->smoothness = 0.2f;
    return primer;
}

// A new part arrives in primer: its own texture, every texel grey, the chart gaps kept clear.
void Prime(engine::MeshRenderer& renderer) {
    // The conditional yields a temporary pointer that this reference keeps alive, so the finished
    // texture is still held after the material is given another one.
    const std::shared_ptr<engine::Texture>& finished =
        renderer.sharedMaterial ? renderer.sharedMaterial->mainTexture : nullptr;
    // Without a texture there is nothing to grey; the primer then comes from the material that
    // Underneath makes.
    if (!finished) return;
    auto primer = std::make_shared<engine::Texture>(finished->width(), finished->height());
    // Copied for its alpha: the loop below overwrites bytes 0 to 2 of each texel and leaves byte 3
    // as it was.
    primer->CopyFrom(*finished);
    uint8_t* texel = primer->pixels();
    // The casts drop the fraction: 0.42 * 255 = 107.1 becomes 107, and the other two become 109
    // and 114.
    const uint8_t grey[3] = {uint8_t(kPrimer.r * 255), uint8_t(kPrimer.g * 255), uint8_t(kPrimer.b * 255)};
    for (size_t i = 0; i < size_t(primer->width()) * primer->height(); ++i)
        for (int c = 0; c < 3; ++c) texel[i * 4 + c] = grey[c];
    primer->name = finished->name + " (Primer)";
    renderer.material()->mainTexture = primer;
}

// Only sets the layer's size, which must happen before the caller's texture() call builds it. The
// size follows the main texture, so a 1024 by 512 texture gets a layer of 1024 by 512.
engine::PaintableTexture* AddLayer(GameObject& part) {
    auto* layer = part.AddComponent<engine::PaintableTexture>();
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    const engine::Texture* texture =
        renderer && renderer->sharedMaterial ? renderer->sharedMaterial->mainTexture.get() : nullptr;
    layer->textureWidth = texture ? texture->width() : kPlainLayerSide;
    layer->textureHeight = texture ? texture->height() : kPlainLayerSide;
    part.AddComponent<engine::CoverageCounter>();
    return layer;
}

// The restored car's part shows what the player sprayed on the old one.
void KeepPaint(GameObject& part, GameObject* successor) {
    if (!successor) return;
    auto* renderer = successor->GetComponent<engine::MeshRenderer>();
    auto* painted = part.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial || !painted || !painted->sharedMaterial) return;
    // Both parts now point at one texture object, so later strokes on the old part show on the new
    // one without a copy.
    renderer->material()->mainTexture = painted->sharedMaterial->mainTexture;
}

}  // namespace

void PaintStage::Build(StageKit& kit, StageFields& fields) {
    const std::string name = fields.Text("part");
    GameObject* part = kit.Object(fields, "part", StageKit::Names::Either);
    // A search from position 0 backwards can match only at the very start. The paintable list is
    // keyed by the name without the prefix, while OnShow below needs the full name.
    const bool newPart = name.rfind(LevelCar::kNewPrefix, 0) == 0;
    const std::string plain = newPart ? name.substr(std::string(LevelCar::kNewPrefix).size()) : name;
    const auto& paintable = Paintable(kit.model());
    auto found = paintable.find(plain);
    if (found == paintable.end())
        fields.Fail("part", "names \"" + plain +
                                "\", which no spray can covers whole (paintable: " + Listed(paintable) + ")");
    // Reads the entry found above, so this line counts on Fail not returning.
    Color colour = fields.Colour("colour", found->second);
    float brush = fields.Number("brush", kBrushSize);
    // Both ends are allowed, and the default of 0.42 lies inside.
    if (brush < 0.1f || brush > 1) fields.Fail("brush", "must lie between 0.1 and 1 metres");
    if (!fields.Has("camera")) fields.Fail("a paint stage needs a \"camera\" that frames its part");
    if (!kit.OnShow(name)) fields.Fail("part", "names \"" + name + "\", which is not on the car by then");
    if (kit.standSpinning()) fields.Fail("nobody can paint a part while the stand spins");
    if (kit.checking()) return;

    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    // A ground part is painted on its grind layer, over the bare metal.
    auto* ground = part->GetComponent<GroundPart>();
    std::shared_ptr<engine::Material> underneath =
        ground ? ground->bareMetal : Underneath(*renderer, newPart);
    // Runs after Underneath and before AddLayer, so the layer is made on a part that already wears
    // its primer texture.
    if (newPart) Prime(*renderer);
    // The component's Awake does nothing while its part is null, so the part must be set before
    // the stage object wakes.
    if (ground) kit.stage()->AddComponent<RepaintGroundPart>()->part = part;
    engine::PaintableTexture* layer =
        ground ? part->GetComponent<engine::PaintableTexture>() : AddLayer(*part);
    layer->texture();  // built now, so the restored part can share it
    if (!newPart) KeepPaint(*part, kit.car().Find(LevelCar::kNewPrefix + plain));

    SprayCan::Parts can = SprayCan::Build(&kit.stage()->transform(), colour, brush);
    // Waiting on the part's middle, facing out of the car, until the finger moves it.
    engine::Bounds bounds = LevelCar::ShownBounds(*part);
    Vector3 centre = kit.CarPointToWorld(kit.WorldPointToCar(bounds.center));
    Vector3 carCentre =
        kit.CarPointToWorld(kit.WorldPointToCar(LevelCar::ShownBounds(*kit.car().wreck()).center));
    // A part whose middle is within a millimetre of the car's has no usable direction, and
    // normalising a zero vector would divide by zero, so it gets straight up. A middle 2 m along x
    // from the car's gives (1, 0, 0).
    Vector3 out = glm::length(centre - carCentre) > 1e-3f ? glm::normalize(centre - carCentre) : engine::kUp;
    can.tool->transform().SetPositionAndRotation(centre, engine::Quat::FromToRotation(engine::kUp, out));

    auto* paint = can.tool->AddComponent<PaintV2>();
    paint->target = part;
    paint->paintMaterial = underneath;
    paint->paintLevelDatas = can.levels;
    // The cans of all tool levels share this one band material, so changing its colour changes it
    // on each of them.
    paint->SpreyCanColor = can.band;
}

}  // namespace content
