/*
 * Ties a collider to the physics world while it is enabled. Attached body and bounds are answered
 * by that world, with null and empty results outside it.
 */
#include "platform/physics/Collider.h"

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsState.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {
    // Lets code holding either Bullet object get back to this collider.
    state_->queryObject.setUserPointer(this);
    state_->staticObject.setUserPointer(this);
}

Collider::~Collider() {
    // Without this the world could be left with a pointer to a destroyed collider.
    if (world_) world_->Remove(this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) {
        world->Add(this);
        return;
    }
    // Shared by all colliders, so the warning appears once per run.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("No physics world installed: colliders are neither hit nor simulated");
    }
}

void Collider::OnDisable() {
    if (world_) world_->Remove(this);
}

std::shared_ptr<btCollisionShape> Collider::BuildDynamicShape(const Vector3&) {
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    return world_ ? world_->AttachedBody(*this) : nullptr;
}

Bounds Collider::bounds() const {
    return world_ ? world_->BoundsOf(*this) : Bounds{};
}

}  // namespace engine
