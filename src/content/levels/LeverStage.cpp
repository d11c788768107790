#include "content/levels/LeverStage.h"

#include <string>
#include <vector>

#include "content/car/BentLook.h"
#include "content/levels/Crowbar.h"
#include "content/levels/FallClear.h"
#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/LeverPhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Rigidbody.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr float kEdgeInset = 0.03f;  // the crowbar's tip sits this far in from the rear edge
constexpr float kOut = 0.7f, kUp = 0.25f, kAhead = 0.65f;  // the bar's way from its tip

bool IsDoor(const std::string& name) {
    return name.rfind("Door ", 0) == 0;
}

// The door and what comes with it hang from a pivot on the door's front edge: the lever turns
// the pivot, and with "fall" its body (kinematic until the end) drops them together.
GameObject* Hinge(GameObject* door, const std::vector<GameObject*>& with, bool fall) {
    engine::Bounds bounds = LevelCar::ShownBounds(*door);
    engine::Transform* parent = door->transform().parent();
    GameObject* pivot = GameObject::Create(door->name + " Hinge", parent);
    pivot->transform().SetPosition({bounds.center.x, bounds.center.y, bounds.max().z});
    pivot->transform().SetRotation(parent->rotation());
    door->transform().SetParent(&pivot->transform(), true);
    for (GameObject* part : with) part->transform().SetParent(&pivot->transform(), true);
    if (fall) pivot->AddComponent<engine::Rigidbody>()->isKinematic = true;
    return pivot;
}

// The crowbar's places, top to bottom along the rear edge, on the door's outer face.
GameObject* Positions(GameObject* door, engine::Transform* parent, int count, float side) {
    engine::Bounds bounds = LevelCar::ShownBounds(*door);
    GameObject* positions = GameObject::Create(door->name + " Lever Positions", parent);
    for (int i = 0; i < count; ++i) {
        float share = count > 1 ? float(i) / float(count - 1) : 0.5f;
        float y = bounds.max().y - bounds.size().y * (0.25f + 0.5f * share);
        float x = side > 0 ? bounds.max().x : bounds.min().x;
        GameObject* at = GameObject::Create("Position " + std::to_string(i + 1), &positions->transform());
        at->transform().SetPosition({x, y, bounds.min().z + kEdgeInset});
    }
    return positions;
}

}  // namespace

void LeverStage::Build(StageKit& kit, StageFields& fields) {
    const std::string name = fields.Text("part");
    GameObject* door = kit.Object(fields, "part", StageKit::Names::Wreck);
    std::vector<GameObject*> with = kit.Objects(fields, "with", StageKit::Names::Wreck);
    const int count = static_cast<int>(fields.Number("positions", kPositions));
    const bool fall = fields.Flag("fall", true);
    if (!IsDoor(name))
        fields.Fail("part", "names \"" + name + "\": a crowbar pries doors open about their hinges");
    // Twelve degrees are shared out in whole degrees: more than twelve places would turn nothing.
    if (count < 1 || count > 12) fields.Fail("positions", "must lie between 1 and 12");
    if (!fields.Has("camera")) fields.Fail("a lever stage needs a \"camera\" that frames its part");
    if (kit.standSpinning()) fields.Fail("nobody can pry a door open while the stand spins");
    for (const std::string& part : [&] {
             std::vector<std::string> names = fields.Names("with");
             names.push_back(name);
             return names;
         }()) {
        if (!kit.OnShow(part)) fields.Fail("part", "names \"" + part + "\", which is not on the car by then");
        if (fall) kit.SetShown(part, false);
    }
    if (kit.checking()) return;

    // A right-hand door (+x of the car) swings out to +x: about y the other way from a left one.
    const Vector3 inCar = kit.car().wreck()->transform().InverseTransformPoint(door->transform().position());
    const float side = inCar.x >= 0 ? 1.0f : -1.0f;
    engine::Bounds bounds = LevelCar::ShownBounds(*door);
    Vector3 front =
        door->transform().InverseTransformPoint({bounds.center.x, bounds.center.y, bounds.max().z});
    BentLook::Apply(*door, front, door->transform().InverseTransformDirection({0, 0, -1}),
                    door->transform().InverseTransformDirection({side, 0, 0}), kSprung);
    std::vector<GameObject*> freed = with;
    freed.push_back(door);
    if (fall) FallClear::Around(kit.car(), freed);

    engine::Transform* stage = &kit.stage()->transform();
    GameObject* pivot = Hinge(door, with, fall);
    // On the stage object itself, where the stage runner reads a stage's mechanic.
    auto* lever = kit.stage()->AddComponent<LeverPhysic>();
    lever->Part = pivot;
    lever->LeverPositions = Positions(door, pivot->transform().parent(), count, side);
    lever->Directions = side > 0 ? LeverDir::left : LeverDir::right;
    lever->FallDown = fall;
    lever->leverLevelDatas = Crowbar::Build(stage);
    // Out of the gap and forward across the door's face, where a hand would pull it: side-on to
    // the camera, which frames the door.
    const engine::Quaternion out =
        engine::Quat::LookRotation(glm::normalize(Vector3(side * kOut, kUp, kAhead)));
    for (LeverLevelData& record : lever->leverLevelDatas) record.meshObj->transform().SetRotation(out);
}

}  // namespace content
