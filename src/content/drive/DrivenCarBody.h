#pragma once

#include <string>

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace content {

struct CarModel;

// The physical car under a kit car that is driven: one box for the body in place of the parts'
// own colliders, a rigid body, and a sprung wheel collider at each hub.
class DrivenCarBody {
  public:
    static constexpr float kSuspension = 0.25f;
    // How far the wheel sits below its spring's top at rest: about half the travel.
    static constexpr float kRestDrop = 0.12f;

    static engine::Rigidbody* Chassis(engine::GameObject* car, const CarModel& model, float mass);
    static engine::WheelCollider* Spring(engine::GameObject* car, const CarModel& model, engine::Vector3 hub,
                                         const std::string& name, float grip);
};

}  // namespace content
