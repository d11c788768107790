/*
 * Turns stored steering, throttle and brake inputs into steer angles and torques for up to four
 * wheel colliders. SetControls only records the inputs, and FixedUpdate applies the latest ones on
 * each physics step, so they hold until set again.
 */
#include "platform/physics/ArcadeCar.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr float kStillSpeed = 0.5f;  // metres per second

// Clamping would let NaN through; infinities also become 0, not full deflection.
float Control(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0;
}

}  // namespace

void ArcadeCar::SetControls(float steering, float throttle, bool brake) {
    steering_ = Control(steering);
    throttle_ = Control(throttle);
    brake_ = brake;
}

Rigidbody* ArcadeCar::body() const {
    return gameObject()->GetComponent<Rigidbody>();
}

// Vertical motion is left out of the size; the sign is negative when the velocity points against
// the car's forward axis.
float ArcadeCar::speed() const {
    Rigidbody* rb = body();
    if (!rb) return 0;
    Vector3 v = rb->velocity();
    Vector3 flat(v.x, 0, v.z);
    float length = glm::length(flat);
    return glm::dot(v, transform().forward()) < 0 ? -length : length;
}

// Degrees from forward, positive to the right: 10 along and 10 across give 45. Near standstill the
// direction means little, so it reads 0.
float ArcadeCar::velocityAngle() const {
    Rigidbody* rb = body();
    if (!rb) return 0;
    Vector3 v = rb->velocity();
    Vector3 forward = transform().forward();
    Vector3 right = transform().right();
    float along = v.x * forward.x + v.z * forward.z;
    float across = v.x * right.x + v.z * right.z;
    if (std::hypot(along, across) < kStillSpeed) return 0;
    return std::atan2(across, along) * 180.0f / 3.14159265f;
}

float ArcadeCar::WheelSlide(Wheel wheel) const {
    return wheels[wheel] ? wheels[wheel]->slide() : 0;
}

float ArcadeCar::WheelSidewaysSlip(Wheel wheel) const {
    return wheels[wheel] ? wheels[wheel]->sidewaysSlip() : 0;
}

bool ArcadeCar::Driven(Wheel wheel) const {
    bool front = wheel == FrontLeft || wheel == FrontRight;
    return drive == DriveType::AllWheels || (front == (drive == DriveType::FrontWheels));
}

void ArcadeCar::FixedUpdate() {
    const float v = speed();
    // Negative throttle brakes while the car rolls forward and becomes reverse torque once it is
    // down to kStillSpeed.
    const bool braking = throttle_ < 0 && v > kStillSpeed;
    const bool overTop = speedKmh() >= topSpeedKmh && throttle_ > 0;
    int driven = 0;
    for (int w = 0; w < 4; ++w) driven += Driven(Wheel(w)) ? 1 : 0;
    const float torque = braking || overTop ? 0 : maxMotorTorque * throttle_ / float(std::max(driven, 1));
    const float speedShare = std::clamp(std::abs(v) * 3.6f / std::max(topSpeedKmh, 1.0f), 0.0f, 1.0f);
    // With a 30 degree maximum, steeringAtTopSpeed 0.4 and half the top speed, full steering gives
    // 30 * (1 - 0.6 * 0.5) = 21 degrees.
    const float angle = maxSteerAngle * steering_ * (1 - (1 - steeringAtTopSpeed) * speedShare);
    for (int w = 0; w < 4; ++w) {
        WheelCollider* wheel = wheels[w];
        if (!wheel) continue;
        bool front = w == FrontLeft || w == FrontRight;
        wheel->steerAngle = front ? angle : 0;
        wheel->motorTorque = Driven(Wheel(w)) ? torque : 0;
        float brakeTorque = braking ? maxBrakeTorque * -throttle_ : 0;
        // The handbrake replaces the pedal's torque on the rear wheels; the front ones keep
        // theirs.
        if (brake_ && !front) brakeTorque = handbrakeTorque;
        wheel->brakeTorque = brakeTorque;
    }
}

}  // namespace engine
