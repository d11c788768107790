/*
 * Turns a kit car into one the player can drive. Build makes the car, lets DrivenCarBody replace
 * its part colliders with a single box, and adds the controller with its tuning. It then walks the
 * four corners, giving the controller a pivot to turn and a sprung collider to drive for each
 * wheel it finds. The joystick is passed in, so the HUD that makes it has to be built first.
 */
#include "content/drive/FreeDriveCar.h"
#include "content/drive/DrivenCarBody.h"

#include "content/car/CarKit.h"
#include "content/car/CarModel.h"
#include "content/car/CarPartNames.h"
#include "driving/CarControllerLite.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidTrails.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelVehicle.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace content {
namespace {

struct Corner {
    const char* wheel;
    bool front;
};
// The order is front left, front right, rear left, rear right. Build indexes its colliders and
// meshes tables with the same i, so the three lists must be reordered together.
constexpr Corner kCorners[4] = {{CarPartNames::kWheelFL, true},
                                {CarPartNames::kWheelFR, true},
                                {CarPartNames::kWheelRL, false},
                                {CarPartNames::kWheelRR, false}};

// The kit's wheel goes on a pivot at its middle, which the controller turns; the wheel keeps its
// own turn (left wheels face outwards).
Transform* WheelPivot(GameObject* car, GameObject* kitWheel) {
    GameObject* pivot = GameObject::Create(kitWheel->name + " Pivot", &car->transform());
    // The pivot is placed before the wheel is moved under it with its world pose kept. In the
    // reverse order the wheel would be carried along by the pivot's move: one at x = 0.8 would end
    // up at 1.6.
    pivot->transform().SetLocalPosition(kitWheel->transform().localPosition());
    kitWheel->transform().SetParent(&pivot->transform(), true);
    return &pivot->transform();
}

}  // namespace

GameObject* FreeDriveCar::Build(const CarModel& model, Transform* parent, engine::Joystick* joystick) {
    GameObject* car = CarKit::Build(model, CarBuildOptions{}, parent);
    car->tag = "Finish";
    DrivenCarBody::Chassis(car, model, kMass);

    auto* engineNote = car->AddComponent<engine::AudioSource>();
    engineNote->SetClip(engine::ClipSynth::Get("engine"));
    engineNote->SetLoop(true);

    GameObject* centre = GameObject::Create("CenterOfMass", &car->transform());
    // This is 0.1 above the underside of the chassis box, which lies at clearance + 0.05, and so
    // far below the box's middle. A low centre of mass makes the car harder to tip over.
    centre->transform().SetLocalPosition({0, model.clearance + 0.15f, 0});

    auto* controller = car->AddComponent<CarControllerLite>();
    controller->floatingJoystick = joystick;
    controller->CenterOfMass = &centre->transform();
    controller->maxMotorTorque = 900;
    controller->maxSteeringAngle = 20;
    controller->maxSpeed = 90;
    controller->brakePower = 3000;
    controller->carType = CarType::FourWheelDrive;
    // These are addresses of the controller's own fields, so the loop below fills in the
    // controller directly.
    engine::WheelCollider** colliders[4] = {
        &controller->Wheel_Collider_Front_Left, &controller->Wheel_Collider_Front_Right,
        &controller->Wheel_Collider_Rear_Left, &controller->Wheel_Collider_Rear_Right};
    Transform** meshes[4] = {&controller->Wheel_Mesh_Front_Left, &controller->Wheel_Mesh_Front_Right,
                             &controller->Wheel_Mesh_Rear_Left, &controller->Wheel_Mesh_Rear_Right};
    for (int i = 0; i < 4; ++i) {
        Transform* kitWheel = car->transform().Find(kCorners[i].wheel);
        // A model without this wheel leaves the controller's two fields for that corner as they
        // were.
        if (!kitWheel) continue;
        // Read before WheelPivot reparents the wheel. Afterwards its local position is relative to
        // the pivot, about zero, and the spring would land at the car's origin.
        Vector3 hub = kitWheel->localPosition();
        *meshes[i] = WheelPivot(car, kitWheel->gameObject());
        *colliders[i] = DrivenCarBody::Spring(car, model, hub, kCorners[i].wheel, 1.5f);
    }
    // Tyres on a dusty yard: a car left to roll comes to rest within the end panel's minute.
    car->AddComponent<engine::WheelVehicle>()->rollingResistance = 0.04f;
    car->AddComponent<engine::SkidTrails>();
    return car;
}

}  // namespace content
