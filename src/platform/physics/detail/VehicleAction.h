#pragma once

#include <functional>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace engine::detail {

// Bullet's raycast vehicle, telling its owner after each of its steps.
class VehicleAction : public btRaycastVehicle {
  public:
    VehicleAction(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster)
        : btRaycastVehicle(tuning, chassis, raycaster) {}

    void updateAction(btCollisionWorld* world, btScalar step) override {
        btRaycastVehicle::updateAction(world, step);
        if (afterStep) afterStep(step);
    }

    std::function<void(float)> afterStep;
};

}  // namespace engine::detail
