/*
 * Sets up the foaming step of a level, from stage description to working tool. Build checks the
 * fields against the car and the kit, stops there on a checking run, and otherwise gives each
 * target an erasable layer, builds the gun and hangs a FoamV2 on it. A file-wide map keyed by the
 * kit's address remembers that FoamV2, and Latest reads it for a later stage of the same level.
 * The entry is dropped by the kit's AtEnd callback, so Latest has to be called before then.
 */
#include "content/levels/FoamStage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/WashGuns.h"
#include "mechanics/FoamV2.h"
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
constexpr int kFoamTextureSide = 128;

// The foam stages of the levels being built, until each level's build ends.
std::map<const StageKit*, FoamV2*>& Pending() {
    // The key is the kit's address, not its contents, so an entry left behind could be mistaken
    // for that of a later kit at the same address.
    static std::map<const StageKit*, FoamV2*> pending;
    return pending;
}

// White lather with bubbles of a few sizes, brighter at their rims.
std::shared_ptr<engine::Texture> Lather() {
    // The lambda runs on the first call only; every later foam material shares this one texture.
    static std::shared_ptr<engine::Texture> texture = [] {
        auto t = std::make_shared<engine::Texture>(kFoamTextureSide, kFoamTextureSide);
        t->name = "Foam";
        uint8_t* px = t->pixels();
        for (int y = 0; y < kFoamTextureSide; ++y)
            for (int x = 0; x < kFoamTextureSide; ++x) {
                float shade = 0;
                for (int cell : {6, 11, 23}) {
                    // Folds the pixel into its cell and measures from the cell's middle: with cell
                    // 6, x = 9 gives 3 / 6 - 0.5 = 0.
                    const float cx = float(x % cell) / cell - 0.5f, cy = float(y % cell) / cell - 0.5f;
                    const float r = std::sqrt(cx * cx + cy * cy);
                    shade += r > 0.36f && r < 0.5f ? 0.06f : 0;
                }
                // No ring gives 229 and a pixel on all three rings 243 (0.18 * 3 = 0.54 of the 0.1
                // span), so the subtractions below cannot wrap under zero.
                const auto v = static_cast<uint8_t>(255 * (0.9f + 0.1f * std::min(shade * 3, 1.0f)));
                uint8_t* p = px + (size_t(y) * kFoamTextureSide + x) * 4;
                p[0] = uint8_t(v - 6);
                p[1] = uint8_t(v - 3);
                p[2] = v;
                p[3] = 255;
            }
        return t;
    }();
    return texture;
}

// Each call makes a new material, so one stage's foam can be changed without touching another's;
// only the texture is shared.
std::shared_ptr<engine::Material> FoamLook() {
    auto foam = std::make_shared<engine::Material>();
    foam->color = Color(1, 1, 1, 1);
    foam->mainTexture = Lather();
    foam->smoothness = 0.25f;
    return foam;
}

// A layer the foam erases and the wash paints back; the first target counts it.
void AddLayer(GameObject& part, bool counted) {
    auto* layer = part.AddComponent<engine::PaintableTexture>();
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    // A part without a renderer, material or main texture leaves this null, and its layer falls
    // back to 256 by 256.
    const engine::Texture* texture =
        renderer && renderer->sharedMaterial ? renderer->sharedMaterial->mainTexture.get() : nullptr;
    layer->textureWidth = texture ? texture->width() : kPlainLayerSide;
    layer->textureHeight = texture ? texture->height() : kPlainLayerSide;
    layer->texture();
    if (counted) part.AddComponent<engine::CoverageCounter>();
}

}  // namespace

FoamV2* FoamStage::Latest(const StageKit& kit, bool* found) {
    // The flag separates "no foam stage" from "a foam stage whose tool is not built", since both
    // return null.
    auto it = Pending().find(&kit);
    *found = it != Pending().end();
    return *found ? it->second : nullptr;
}

void FoamStage::Build(StageKit& kit, StageFields& fields) {
    const std::vector<std::string> names = fields.Names("targets");
    if (names.empty()) fields.Fail("a foam stage needs \"targets\": the parts it foams");
    std::vector<GameObject*> targets = kit.Objects(fields, "targets", StageKit::Names::Wreck);
    const auto paintable = LevelCar::PaintableParts(kit.model());
    for (const std::string& name : names) {
        if (!paintable.count(name))
            fields.Fail("targets", "names \"" + name + "\", which is not a body panel");
        if (!kit.OnShow(name))
            fields.Fail("targets", "names \"" + name + "\", which is not on the car by then");
    }
    float brush = fields.Number("brush", kBrushSize);
    if (brush < 0.1f || brush > 1) fields.Fail("brush", "must lie between 0.1 and 1 metres");
    if (!fields.Has("camera")) fields.Fail("a foam stage needs a \"camera\" that frames its targets");
    if (kit.standSpinning()) fields.Fail("nobody can foam a car while the stand spins");
    // Entered before the checking return, so a checking run also has an entry: found is true and
    // the pointer null. A second foam stage in the level replaces the first one's entry.
    Pending()[&kit] = nullptr;
    kit.AtEnd([&kit] { Pending().erase(&kit); });
    if (kit.checking()) return;

    for (size_t i = 0; i < targets.size(); ++i) AddLayer(*targets[i], i == 0);
    WashGuns::Foam gun = WashGuns::BuildFoam(&kit.stage()->transform(), brush);
    auto* foam = gun.tool->AddComponent<FoamV2>();
    foam->targets = targets;
    foam->foamMaterial = FoamLook();
    foam->foamLevelDatas = gun.levels;
    // Replaces the null placeholder once the tool is fully set up.
    Pending()[&kit] = foam;
}

}  // namespace content
