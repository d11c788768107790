#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;
namespace detail {
class VehicleAction;
class WheelRaycaster;
}  // namespace detail

// Simulates the WheelColliders below a rigid body as one car, on Bullet's raycast vehicle, inside
// every fixed step of the physics world. Put it on the object of the Rigidbody; wheels added
// later join after Refresh().
class WheelVehicle : public Component {
  public:
    WheelVehicle();
    ~WheelVehicle() override;

    int layerMask = LayerMask::kDefaultRaycastLayers;  // what the wheels stand on
    float rollInfluence = 0.1f;                        // how far side forces roll the body, 0..1
    float rollingResistance = 0.015f;                  // share of a wheel's load slowing a free wheel

    const std::vector<WheelCollider*>& wheels() const { return wheels_; }
    void Refresh();

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void Build(Rigidbody& body);
    void Detach();
    void PushSettings(Rigidbody& body);
    void ReadBack(float step);

    std::vector<WheelCollider*> wheels_;
    std::unique_ptr<detail::WheelRaycaster> raycaster_;
    std::unique_ptr<detail::VehicleAction> action_;
    PhysicsWorld* world_ = nullptr;
    bool wheelsChanged_ = true;
};

}  // namespace engine
