/*
 * Checks a wash stage's fields, then sets the stage object up to rinse the foam of an earlier
 * stage. The checks all come before the `checking` return, so a checking pass reports errors
 * without building anything. After it, the stage object gets the stand's return, the paint layers
 * to rinse down to, and the water gun with its mechanic.
 */
#include "content/levels/WashStage.h"

#include <string>

#include "content/levels/FoamStage.h"
#include "content/levels/LevelCar.h"
#include "content/levels/RinseToCleanPaint.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/StandBack.h"
#include "content/levels/WashGuns.h"
#include "mechanics/FoamV2.h"
#include "mechanics/WashV2.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using engine::GameObject;

namespace content {

void WashStage::Build(StageKit& kit, StageFields& fields) {
    float brush = fields.Number("brush", kBrushSize);
    if (brush < 0.1f || brush > 1) fields.Fail("brush", "must lie between 0.1 and 1 metres");
    if (!fields.Has("camera")) fields.Fail("a wash stage needs a \"camera\" that frames the foamed parts");
    if (kit.standSpinning()) fields.Fail("nobody can wash a car while the stand spins");
    bool found = false;
    // `found` says whether a foam stage exists and is tested in both passes; the pointer is used
    // only when really building.
    FoamV2* foam = FoamStage::Latest(kit, &found);
    if (!found) fields.Fail("a wash stage needs a foam stage before it in the level");
    if (kit.checking()) return;

    // The foam let the player turn the stand.
    kit.stage()->AddComponent<StandBack>()->half = kit.standYaw() != 0;
    auto* rinse = kit.stage()->AddComponent<RinseToCleanPaint>();
    for (GameObject* target : foam->targets) {
        // The restored twin is looked up by name, prefix plus the target's own; renaming either
        // one breaks the pairing.
        GameObject* restored = kit.car().Find(LevelCar::kNewPrefix + target->name);
        auto* renderer = restored ? restored->GetComponent<engine::MeshRenderer>() : nullptr;
        // A target without a restored twin or material gets no layer, and the others go on.
        if (!renderer || !renderer->sharedMaterial) continue;
        rinse->layers.push_back(
            {target->GetComponent<engine::PaintableTexture>(), renderer->sharedMaterial->mainTexture});
    }
    WashGuns::Water gun = WashGuns::BuildWater(&kit.stage()->transform(), brush);
    // `gun.tool` is the stage object, so the mechanic sits beside the painter, StandBack and the
    // rinse layers.
    auto* wash = gun.tool->AddComponent<WashV2>();
    wash->foamPhysic = foam;
    wash->washLevelDatas = gun.levels;
}

}  // namespace content
