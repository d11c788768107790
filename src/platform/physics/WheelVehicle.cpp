/*
 * Runs the wheels below a rigid body as one Bullet raycast vehicle. FixedUpdate checks that body,
 * world and wheels still match the built vehicle, rebuilds it if not, and pushes the current wheel
 * settings into it. The vehicle then runs as an action of the physics world, and its afterStep
 * callback has ReadBack store the results in the WheelColliders. Position i in wheels_ is also
 * Bullet's wheel index, and both directions of the exchange depend on that.
 */
#include "platform/physics/WheelVehicle.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/VehicleAction.h"
#include "platform/physics/detail/WheelRaycaster.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
// Bullet caps each spring's force; ours are bounded by their stiffness alone.
constexpr float kUnboundedSuspensionForce = 1e9f;

}  // namespace

// Defined here because the unique_ptr members need the complete VehicleAction and WheelRaycaster
// types.
WheelVehicle::WheelVehicle() = default;

WheelVehicle::~WheelVehicle() {
    Detach();
}

// Only sets a flag; the wheels are collected again at the next FixedUpdate.
void WheelVehicle::Refresh() {
    wheelsChanged_ = true;
}

void WheelVehicle::Start() {
    Refresh();
}

void WheelVehicle::OnDisable() {
    Detach();
}

void WheelVehicle::Detach() {
    // The world and the action hold bare pointers, so the order matters: out of the world first,
    // then the action, then the raycaster it uses. Calling this when nothing is attached does
    // nothing.
    if (action_ && world_) world_->RemoveAction(action_.get());
    action_.reset();
    raycaster_.reset();
    world_ = nullptr;
}

void WheelVehicle::FixedUpdate() {
    auto* body = GetComponent<Rigidbody>();
    PhysicsWorld* world = PhysicsWorld::Current();
    btRigidBody* chassis = body && world ? world->BulletBody(*body) : nullptr;
    if (!chassis || body->isKinematic) return Detach();
    if (!action_ || world != world_ || action_->getRigidBody() != chassis || wheelsChanged_) {
        Detach();
        // Set after Detach, which clears world_, and before Build, which reads it.
        world_ = world;
        Build(*body);
    }
    // Keeps the chassis from falling asleep at rest, when it would no longer answer to the motor.
    chassis->setActivationState(DISABLE_DEACTIVATION);
    PushSettings(*body);
}

void WheelVehicle::Build(Rigidbody& body) {
    wheelsChanged_ = false;
    wheels_ = gameObject()->GetComponentsInChildren<WheelCollider>();
    btRigidBody* chassis = world_->BulletBody(body);
    raycaster_ = std::make_unique<detail::WheelRaycaster>(world_->simulation(), chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    action_ = std::make_unique<detail::VehicleAction>(tuning, chassis, raycaster_.get());
    // Ours is y up, z forward, x right; Bullet's vehicle defaults to z up.
    action_->setCoordinateSystem(0, 1, 2);
    // Positions and axes here are placeholders; PushSettings overwrites them in the same
    // FixedUpdate, before the step.
    for (WheelCollider* wheel : wheels_)
        action_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                          wheel->suspensionDistance, wheel->radius, tuning, false);
    // The callback captures this, so the action must not outlive the component; the destructor and
    // OnDisable both detach it.
    action_->afterStep = [this](float step) { ReadBack(step); };
    world_->AddAction(action_.get());
}

// The wheels' poses relative to the body and their settings, as the game left them this step.
void WheelVehicle::PushSettings(Rigidbody& body) {
    const Transform& car = transform();
    const Quaternion toCar = glm::inverse(car.rotation());
    const Vector3 center = body.centerOfMass();
    const float mass = std::max(body.mass, 1e-3f);
    const float step = Time::kFixedDeltaTime;
    raycaster_->layerMask = layerMask;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& wheel = *wheels_[i];
        btWheelInfo& info = action_->getWheelInfo(int(i));
        const Transform& t = wheel.transform();
        // Bullet measures from the center of mass, not the object's origin: a wheel at (0.8, 0.2,
        // 1.3) with the center at (0, 0.5, 0) connects at (0.8, -0.3, 1.3).
        info.m_chassisConnectionPointCS = ToBt(toCar * (t.position() - car.position()) - center);
        info.m_wheelDirectionCS = ToBt(glm::normalize(toCar * -t.up()));
        info.m_wheelAxleCS = ToBt(glm::normalize(toCar * -t.right()));
        info.m_suspensionRestLength1 = std::max(wheel.suspensionDistance, 0.0f);
        // Bullet wants this one in centimetres: 0.3 m becomes 30.
        info.m_maxSuspensionTravelCm = std::max(wheel.suspensionDistance, 0.0f) * 100;
        info.m_wheelsRadius = std::max(wheel.radius, 0.01f);
        // Bullet multiplies the suspension force by the chassis mass, so dividing here keeps
        // spring and damper in plain newtons. At 1000 kg a spring of 35000 is passed as 35.
        info.m_suspensionStiffness = wheel.spring / mass;
        info.m_wheelsDampingCompression = wheel.damper / mass;
        info.m_wheelsDampingRelaxation = wheel.damper / mass;
        info.m_frictionSlip = std::max(wheel.grip, 0.0f);
        info.m_rollInfluence = rollInfluence;
        info.m_maxSuspensionForce = kUnboundedSuspensionForce;
        info.m_bIsFrontWheel = false;
        const float radius = info.m_wheelsRadius;
        // Torque over radius is the push at the ground: 350 newton metres on a 0.35 m tyre give
        // 1000 N.
        action_->applyEngineForce(std::isfinite(wheel.motorTorque) ? wheel.motorTorque / radius : 0, int(i));
        // Bullet brakes by a bound on the impulse that stops the tyre rolling in one step.
        float load = wheel.isGrounded() ? mass * 9.81f / float(wheels_.size()) : 0;
        // Rolling resistance acts as a light, constant brake. With 1000 kg on four wheels the load
        // is 2452.5 N, and a share of 0.015 brakes with about 37 N; a wheel that was off the
        // ground last step gets none.
        float brake = std::max(wheel.brakeTorque, 0.0f) / radius + rollingResistance * load;
        action_->setBrake(std::isfinite(brake) ? brake * step : 0, int(i));
        action_->setSteeringValue(std::isfinite(wheel.steerAngle) ? wheel.steerAngle * kRadiansPerDegree : 0,
                                  int(i));
    }
}

// Runs after each vehicle update and turns Bullet's wheel state into the readings of the
// WheelColliders.
void WheelVehicle::ReadBack(float step) {
    const btRigidBody& chassis = *action_->getRigidBody();
    const Quaternion carRotation = glm::normalize(FromBt(chassis.getWorldTransform().getRotation()));
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& wheel = *wheels_[i];
        const btWheelInfo& info = action_->getWheelInfo(int(i));
        const auto& ray = info.m_raycastInfo;
        wheel.grounded_ = ray.m_isInContact;
        // Bullet's skid value is 1 while the tyre holds and drops as it slides, so 0.7 reads as a
        // slide of 0.3.
        wheel.slide_ = ray.m_isInContact ? std::clamp(1.0f - float(info.m_skidInfo), 0.0f, 1.0f) : 0;
        Vector3 hub = FromBt(ray.m_hardPointWS + ray.m_wheelDirectionWS * ray.m_suspensionLength);
        Quaternion steer = Quat::AngleAxis(wheel.steerAngle, kUp);
        Vector3 right = carRotation * (steer * kRight);
        Vector3 forward = carRotation * (steer * kForward);
        Vector3 patch = ray.m_isInContact ? FromBt(ray.m_contactPointWS) : hub;
        // Bullet expects the offset from the center of mass in world axes. A wheel in the air is
        // measured at its hub instead of the contact.
        Vector3 velocity =
            FromBt(chassis.getVelocityInLocalPoint(ToBt(patch) - chassis.getCenterOfMassPosition()));
        float rolling = glm::dot(velocity, forward);
        wheel.sidewaysSlip_ = ray.m_isInContact ? glm::dot(velocity, right) : 0;
        // Derived from the speed along the wheel, not from the motor: 10 m/s on a 0.35 m tyre is
        // about 273 rpm.
        wheel.rpm_ = rolling / (2 * 3.14159265f * info.m_wheelsRadius) * 60;
        // Adds the angle rolled in this step and wraps it, so the float stays precise on long
        // drives; reversing makes it negative.
        wheel.spinDegrees_ =
            std::fmod(wheel.spinDegrees_ + rolling / info.m_wheelsRadius * step / kRadiansPerDegree, 360.0f);
        wheel.contactPoint_ = ray.m_isInContact ? FromBt(ray.m_contactPointWS) : Vector3(0);
        wheel.contactNormal_ = ray.m_isInContact ? FromBt(ray.m_contactNormalWS) : kUp;
        wheel.center_ = hub;
        // Applied from right to left: roll about the axle, then steering, then the car's rotation.
        wheel.rotation_ = carRotation * steer * Quat::AngleAxis(wheel.spinDegrees_, kRight);
        // From now on GetWorldPose returns this pose instead of the hanging one.
        wheel.posed_ = true;
    }
}

}  // namespace engine
