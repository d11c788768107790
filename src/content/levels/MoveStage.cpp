#include "content/levels/MoveStage.h"

#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/MovePhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

using engine::GameObject;
using engine::Vector3;

namespace content {

void MoveStage::Build(StageKit& kit, StageFields& fields) {
    GameObject* object =
        fields.Has("object") ? kit.Object(fields, "object", StageKit::Names::Wreck) : nullptr;
    fields.Accept("object");
    Vector3 from = fields.Vector("from");
    float speed = fields.Number("speed");
    bool lights = fields.Flag("lights", false);
    if (speed <= 0) fields.Fail("speed", "must be above 0, or the object never arrives");
    if (kit.standSpinning()) fields.Fail("nothing can drive onto the stand while it spins");
    if (kit.checking()) return;

    bool wholeCar = !object || object == kit.car().wreck();
    GameObject* moving = wholeCar ? kit.car().mount() : object;
    auto* move = kit.stage()->AddComponent<MovePhysic>();
    move->MovingObject = moving;
    move->MoveSpeed = speed;
    if (lights) move->farlar = kit.car().lights();
    // The mechanic applies the target's local pose as a world pose: a root object has both alike.
    GameObject* target = GameObject::Create(kit.stage()->name + " Target");
    Vector3 rest = kit.WorldPointToCar(moving->transform().position());
    target->transform().SetLocalPosition(kit.CarPointToWorld(rest));
    target->transform().SetLocalRotation(kit.CarRotationToWorld(
        glm::inverse(kit.car().mount()->transform().rotation()) * moving->transform().rotation()));
    move->TargetPos = target;
    // Last, so that no other stage measures the car where it waits; the stand has not turned yet.
    Vector3 away = kit.car().mount()->transform().TransformDirection(from);
    kit.AtEnd([moving, away] { moving->transform().SetPosition(moving->transform().position() + away); });
}

}  // namespace content
