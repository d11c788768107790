#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Puts the object under the physics simulation. Dynamic bodies are moved by the simulation and
// write their pose back to the object after every fixed step; kinematic bodies follow the object
// and push dynamic ones. The colliders on the object and below it (down to another body) form the
// body's shape. The settings below may change at any time and take effect at the next fixed step.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vector3& w);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    Vector3 worldCenterOfMass() const;
    // In the object's frame; by default the middle of the body's colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    std::unique_ptr<detail::BodyState> state_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
