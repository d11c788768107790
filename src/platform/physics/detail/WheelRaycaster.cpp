/*
 * Casts a wheel's ray through the whole collision world and reports the nearest hit that
 * GroundOnly lets through.
 */
#include "platform/physics/detail/WheelRaycaster.h"

#include <btBulletDynamicsCommon.h>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Static objects carry their collider, rigid bodies their Rigidbody.
int LayerOf(const btCollisionObject* object) {
    // A void pointer must be cast back to the concrete type first and only then to Component, so
    // the object's kind has to be known here.
    const Component* owner =
        btRigidBody::upcast(object)
            ? static_cast<const Component*>(static_cast<Rigidbody*>(object->getUserPointer()))
            : static_cast<const Component*>(static_cast<Collider*>(object->getUserPointer()));
    // An object without an owner counts as layer 0, so the mask still decides about it.
    return owner ? owner->gameObject()->layer() : 0;
}

struct GroundOnly : btCollisionWorld::ClosestRayResultCallback {
    GroundOnly(const btVector3& from, const btVector3& to, const btCollisionObject* chassis, int mask)
        : ClosestRayResultCallback(from, to), chassis(chassis), mask(mask) {}

    // Replaces Bullet's own group and mask test, so the broadphase filter bits have no say in
    // wheel rays.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == chassis || !object->hasContactResponse()) return false;
        return LayerMask(mask).Contains(LayerOf(object));
    }

    const btCollisionObject* chassis;
    int mask;
};

}  // namespace

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundOnly callback(from, to, chassis_, layerMask);
    world_.rayTest(from, to, callback);
    // On a miss result is left untouched; the null return is what tells the vehicle that the wheel
    // found no ground.
    if (!callback.hasHit()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    // A fraction of the ray, not a length: a hit 0.5 along a ray 2 long gives 0.25.
    result.m_distFraction = callback.m_closestHitFraction;
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
}

}  // namespace engine::detail
