/*
 * Reads which objects to hide or show and how to turn the stand, records the outcome in the kit,
 * then sets up one ExtraPhysic to do the same in play. Either half may be left out, but not both,
 * and only the halves in use are added to the mechanic's function list.
 */
#include "content/levels/ExtraStage.h"

#include <string>
#include <vector>

#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/ExtraPhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

using engine::GameObject;

namespace content {
namespace {

// The restored car as a whole means its parts: they wait hidden under a car that is shown.
void Expand(const LevelCar& car, std::vector<GameObject*>& objects) {
    // Only the restored car's direct children replace it, in its place in the order; other objects
    // pass through unchanged. A second list is built because inserting into the one being walked
    // would invalidate the loop.
    std::vector<GameObject*> expanded;
    for (GameObject* object : objects) {
        if (object != car.restored()) {
            expanded.push_back(object);
            continue;
        }
        for (engine::Transform* part : object->transform().children()) expanded.push_back(part->gameObject());
    }
    objects = std::move(expanded);
}

StageKit::Turn ParseTurn(StageFields& fields, const std::string& turn) {
    if (turn == "half") return StageKit::Turn::Half;
    if (turn == "reset") return StageKit::Turn::Reset;
    if (turn == "spin") return StageKit::Turn::Spin;
    // Fail must not return, since no value follows it.
    fields.Fail("stand", "must be \"half\", \"reset\" or \"spin\", not \"" + turn + "\"");
}

}  // namespace

void ExtraStage::Build(StageKit& kit, StageFields& fields) {
    std::vector<GameObject*> open = kit.Objects(fields, "open", StageKit::Names::Either);
    std::vector<GameObject*> close = kit.Objects(fields, "close", StageKit::Names::Either);
    bool turns = fields.Has("stand");
    // Reset is only a filler when there is no "stand" field; the value is used solely where
    // `turns` is true.
    StageKit::Turn turn = turns ? ParseTurn(fields, fields.Text("stand")) : StageKit::Turn::Reset;
    fields.Accept("stand");
    if (!turns && open.empty() && close.empty())
        fields.Fail("needs objects to \"open\" or \"close\", or a \"stand\" turn");
    // The kit is updated before the checking return, so a checking pass carries the turn and the
    // shown objects forward too. A name in both lists ends up shown.
    if (turns) kit.TurnStand(turn);
    // As the mechanic does it: first hide, then show.
    for (const std::string& name : fields.Names("close")) kit.SetShown(name, false);
    for (const std::string& name : fields.Names("open")) kit.SetShown(name, true);
    if (kit.checking()) return;

    auto* extra = kit.stage()->AddComponent<ExtraPhysic>();
    if (!open.empty() || !close.empty()) {
        Expand(kit.car(), open);
        Expand(kit.car(), close);
        extra->extraVariable._OpenClose.OpenObject = open;
        extra->extraVariable._OpenClose.CloseObject = close;
        extra->functionTypes.push_back(ExtraPhysic::FunctionType::OpenClose);
    }
    if (turns) {
        // Reset sets neither flag: it is what remains when both are false.
        extra->extraVariable._StandRotation.RotEnable = turn == StageKit::Turn::Spin;
        extra->extraVariable._StandRotation.HalfRotate = turn == StageKit::Turn::Half;
        extra->functionTypes.push_back(ExtraPhysic::FunctionType::StandRotation);
    }
}

}  // namespace content
