#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class Rigidbody;
class WheelCollider;

enum class DriveType { FrontWheels, RearWheels, AllWheels };

// The arcade car: one control entry (steering, throttle, brake) turned into torque, brakes and
// steering on its four WheelColliders every fixed step, and the readings driving games score by.
// Reverse throttle brakes while the car still rolls forward, then backs it up.
class ArcadeCar : public Component {
  public:
    enum Wheel { FrontLeft, FrontRight, RearLeft, RearRight };

    std::array<WheelCollider*, 4> wheels{};
    DriveType drive = DriveType::RearWheels;
    float maxMotorTorque = 1800;   // newton metres, shared by the driven wheels
    float maxBrakeTorque = 3000;   // per wheel
    float handbrakeTorque = 6000;  // per rear wheel
    float maxSteerAngle = 32;      // degrees
    float topSpeedKmh = 160;
    // Less steering the faster the car goes: at top speed the angle is this share of the full one.
    float steeringAtTopSpeed = 0.4f;

    // steering and throttle in -1..1 (clamped; not-a-number reads 0).
    void SetControls(float steering, float throttle, bool brake);
    float steering() const { return steering_; }
    float throttle() const { return throttle_; }
    bool brake() const { return brake_; }

    Rigidbody* body() const;
    // Over the ground, metres per second; forward positive.
    float speed() const;
    float speedKmh() const { return speed() * 3.6f; }
    // Between the car's heading and where it moves over the ground, degrees, right positive;
    // 0 while it barely moves.
    float velocityAngle() const;
    float WheelSlide(Wheel wheel) const;
    float WheelSidewaysSlip(Wheel wheel) const;

    void FixedUpdate() override;

  private:
    bool Driven(Wheel wheel) const;

    float steering_ = 0, throttle_ = 0;
    bool brake_ = false;
};

}  // namespace engine
