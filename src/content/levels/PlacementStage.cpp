/*
 * Checks a placement stage, records which parts leave and join the car, and on a building run
 * hangs each part in a holder for ObjectPlacement to carry. The record changes before the checking
 * return, so the stages that follow are checked against the new state in both kinds of run. Either
 * list may be empty, but not both.
 */
#include "content/levels/PlacementStage.h"

#include <string>
#include <vector>

#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/ObjectPlacement.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::GameObject;
using engine::Quaternion;

namespace content {
namespace {

// Carries a part with its screws, turned so that the mechanic's wobbles start from where the
// part rests: the take wobble aims at world orientations, the put wobble at local ones.
GameObject* Holder(LevelCar& car, GameObject* part, const Quaternion& localRotation) {
    GameObject* screws = car.Screws(*part);
    GameObject* holder = GameObject::Create(part->name + " Holder", part->transform().parent());
    holder->transform().SetLocalPosition(part->transform().localPosition());
    holder->transform().SetLocalRotation(localRotation);
    // Visibility moves up to the holder: it takes over the part's own flag and the part is
    // switched on, so switching the holder shows or hides part and screws together.
    holder->SetActive(part->activeSelf());
    // Keeps the world pose, so the part stays where it is although the holder around it may be
    // turned differently.
    part->transform().SetParent(&holder->transform(), true);
    part->SetActive(true);
    if (screws) {
        screws->transform().SetParent(&holder->transform(), true);
        screws->SetActive(true);
    }
    return holder;
}

}  // namespace

void PlacementStage::Build(StageKit& kit, StageFields& fields) {
    std::vector<GameObject*> take = kit.Objects(fields, "take", StageKit::Names::Wreck);
    std::vector<GameObject*> put = kit.Objects(fields, "put", StageKit::Names::Restored);
    engine::Vector3 direction = fields.Vector("direction");
    bool shake = fields.Flag("shake", false);
    bool putShake = fields.Flag("putShake", false);
    if (take.empty() && put.empty()) fields.Fail("needs parts to \"take\" off or to \"put\" on");
    if (kit.standSpinning()) fields.Fail("parts cannot come off or go on while the stand spins");
    for (const std::string& name : fields.Names("take")) {
        // Each name is checked and then marked as gone before the next one is looked at.
        if (!kit.OnShow(name))
            fields.Fail("take", "names \"" + name + "\", which is no longer on the car by then");
        kit.SetShown(name, false);
    }
    for (const std::string& name : fields.Names("put")) kit.SetShown(LevelCar::kNewPrefix + name, true);
    if (kit.checking()) return;

    auto* placement = kit.stage()->AddComponent<ObjectPlacement>();
    placement->direction = kit.CarDirectionToWorld(direction);
    placement->take = !take.empty();
    placement->put = !put.empty();
    placement->shake = shake;
    placement->putShake = putShake;
    // Level with the world when this stage runs, however far the stand has turned by then.
    Quaternion level = glm::inverse(kit.CarRotationToWorld(Quaternion(1, 0, 0, 0)));
    // If the stand has turned 90 degrees by then, the taken part's holder is turned back 90 in the
    // car's frame and so has no turn in the world. Holders of put parts get no local turn.
    for (GameObject* part : take) placement->TakeCarParts.push_back(Holder(kit.car(), part, level));
    for (GameObject* part : put)
        placement->PutCarParts.push_back(Holder(kit.car(), part, Quaternion(1, 0, 0, 0)));
}

}  // namespace content
