/*
 * Gives a car its physics in two steps: one box and a rigid body on the car itself, then a sprung
 * wheel collider on a child object for one hub per call.
 */
#include "content/drive/DrivenCarBody.h"

#include "content/car/CarModel.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace content {

engine::Rigidbody* DrivenCarBody::Chassis(engine::GameObject* car, const CarModel& model, float mass) {
    // This runs before the new box is added, so the box stays enabled. For the same reason Chassis
    // has to come before Spring in a caller.
    for (engine::Collider* part : car->GetComponentsInChildren<engine::Collider>()) part->SetEnabled(false);
    auto* chassis = car->AddComponent<engine::BoxCollider>();
    chassis->size = {model.width * 0.95f, model.roofHeight - model.clearance - 0.1f, model.length * 0.95f};
    // The box runs from clearance + 0.05 up to roofHeight - 0.05, so its underside stays clear of
    // the ground the wheels stand on.
    chassis->center = {0, model.clearance + 0.05f + chassis->size.y * 0.5f, 0};
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    body->drag = 0.05f;
    body->angularDrag = 0.5f;
    return body;
}

engine::WheelCollider* DrivenCarBody::Spring(engine::GameObject* car, const CarModel& model,
                                             engine::Vector3 hub, const std::string& name, float grip) {
    engine::GameObject* object = engine::GameObject::Create(name + " Collider", &car->transform());
    // Lifts the collider 0.25 - 0.12 = 0.13 above the hub, leaving the spring room to move both
    // ways.
    object->transform().SetLocalPosition(hub + engine::Vector3(0, kSuspension - kRestDrop, 0));
    auto* wheel = object->AddComponent<engine::WheelCollider>();
    wheel->radius = model.wheelRadius;
    wheel->suspensionDistance = kSuspension;
    wheel->spring = 30000;
    wheel->damper = 4000;
    wheel->grip = grip;
    return wheel;
}

}  // namespace content
