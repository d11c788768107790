#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btDynamicsWorld;

namespace engine::detail {

// The rays under a car's wheels: solid colliders on the layers of the mask, never the car itself.
// Bullet's own raycaster finds rigid bodies only, so it would drive through every static floor.
class WheelRaycaster : public btVehicleRaycaster {
  public:
    WheelRaycaster(btDynamicsWorld& world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    int layerMask = ~0;

  private:
    btDynamicsWorld& world_;
    const btCollisionObject* chassis_;
};

}  // namespace engine::detail
