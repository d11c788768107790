/*
 * Checks a screw stage, finds the nuts or screws it works on and hands them to a ScrewPhysic with
 * the tool models. Fitting and taking out share one path: "fit" decides which car's part is looked
 * up and whether the screws start outside their holes. That something is screwed on at all is
 * checked only on a building run, once the list has been gathered.
 */
#include "content/levels/ScrewStage.h"

#include <string>
#include <vector>

#include "content/car/CarPartNames.h"
#include "content/levels/LevelCar.h"
#include "content/levels/Screwdriver.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/ScrewPhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

using engine::GameObject;
using engine::Transform;

namespace content {
namespace {

// Looks at direct children only. The space after the prefix keeps out names that merely begin with
// the same letters.
std::vector<Transform*> NutsOf(const GameObject& wheel) {
    std::vector<Transform*> nuts;
    const std::string prefix = std::string(CarPartNames::kNut) + " ";
    for (Transform* child : wheel.transform().children())
        if (child->gameObject()->name.rfind(prefix, 0) == 0) nuts.push_back(child);
    return nuts;
}

// What carries a part on its car: the part, or the holder a placement stage hung it in.
GameObject* Carrier(GameObject* part, const GameObject& car) {
    // Climbs until the parent is the car: for car, holder, part it gives the holder, and for a
    // part directly on the car the part itself. With the car nowhere above, it ends at the topmost
    // ancestor.
    Transform* t = &part->transform();
    while (t->parent() && t->parent() != &car.transform()) t = t->parent();
    return t->gameObject();
}

}  // namespace

void ScrewStage::Build(StageKit& kit, StageFields& fields) {
    const bool fit = fields.Flag("fit", false);
    const bool nuts = fields.Has("nuts");
    // Equal answers mean that both keys are there or neither is; exactly one is wanted.
    if (nuts == fields.Has("screws"))
        fields.Fail("needs either the \"nuts\" of a wheel or a part's \"screws\"");
    const char* key = nuts ? "nuts" : "screws";
    const std::string name = fields.Text(key);
    const std::string shown = fit ? LevelCar::kNewPrefix + name : name;
    GameObject* part = kit.Object(fields, key, fit ? StageKit::Names::Restored : StageKit::Names::Wreck);
    const float turn = fields.Number("turn", 0);
    // Both ends are allowed, and 0, the default, leaves the wheel still.
    if (turn < 0 || turn > 10) fields.Fail("turn", "must lie between 0 and 10 degrees a frame");
    if (turn > 0 && !nuts) fields.Fail("turn", "only a wheel turns with its nuts");
    if (!kit.OnShow(shown))
        fields.Fail(key, "names \"" + name + "\", which is not on the car by then" +
                             (fit ? " (fitting needs the new part put on first)" : ""));
    if (kit.standSpinning()) fields.Fail("nobody can drive screws while the stand spins");
    if (kit.checking()) return;

    std::vector<Transform*> screws;
    if (nuts) {
        screws = NutsOf(*part);
    } else if (GameObject* group = kit.car().Screws(*part)) {
        screws = group->transform().children();
    }
    if (screws.empty()) fields.Fail(key, "names \"" + name + "\", which has nothing screwed on");

    auto* stage = kit.stage()->AddComponent<ScrewPhysic>();
    stage->take = !fit;
    stage->carStand = &kit.car().mount()->transform();
    stage->screwLevelDatas = Screwdriver::Build(*kit.stage());
    stage->wheelEffect = turn;
    // The carrier turns, not the bare wheel, so a holder takes along everything hung in it.
    // Without a turn no target is set.
    if (turn > 0) stage->targetObj = Carrier(part, fit ? *kit.car().restored() : *kit.car().wreck());
    for (Transform* screw : screws) {
        stage->Screws.push_back(screw);
        if (fit) {
            // Waiting one travel out of its hole, so that driving it in seats it.
            screw->SetPosition(screw->position() - screw->forward() * ScrewPhysic::kTravel);
        } else if (!screw->gameObject()->GetComponent<engine::Rigidbody>()) {
            // Kinematic, so gravity does not pull the screw out of its hole. A screw that already
            // has a body keeps it as it is.
            screw->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
        }
    }
}

}  // namespace content
