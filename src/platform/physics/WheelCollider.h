#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class WheelVehicle;

// One wheel of a car: a ray-cast spring under the object's position along its down axis, with a
// tyre of the given radius. The WheelVehicle on the car's rigid body simulates it; the settings
// below are read before every fixed step and the readings are those of the last step.
class WheelCollider : public Component {
  public:
    float radius = 0.35f;
    float suspensionDistance = 0.3f;  // spring travel, metres
    float spring = 35000;             // newtons per metre of compression
    float damper = 4500;              // newtons per metre per second
    float grip = 1.6f;                // tyre friction before it slides
    float motorTorque = 0;            // newton metres, forward positive
    float brakeTorque = 0;            // newton metres
    float steerAngle = 0;             // degrees about the car's up axis, right positive

    bool isGrounded() const { return grounded_; }
    // 0 while the tyre holds, towards 1 the more it slides.
    float slide() const { return slide_; }
    // Speed of the contact patch across the tyre, metres per second (right positive).
    float sidewaysSlip() const { return sidewaysSlip_; }
    float rpm() const { return rpm_; }
    Vector3 contactPoint() const { return contactPoint_; }
    Vector3 contactNormal() const { return contactNormal_; }
    // Where the tyre's middle is and how it is turned (steering and roll), in world space.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

  private:
    friend class WheelVehicle;
    bool grounded_ = false;
    float slide_ = 0, sidewaysSlip_ = 0, rpm_ = 0;
    float spinDegrees_ = 0;
    Vector3 contactPoint_{0}, contactNormal_{0, 1, 0};
    Vector3 center_{0};
    Quaternion rotation_{1, 0, 0, 0};
    bool posed_ = false;
};

}  // namespace engine
