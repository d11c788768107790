/*
 * Wraps one Bullet rigid body as a component. The constructor makes the body at once, so
 * velocities can be set before it joins a world; OnEnable adds it to the current PhysicsWorld, and
 * OnDisable and the destructor take it out through world_. Velocity, force and torque calls go
 * straight to the Bullet body and wake it, but are dropped for kinematic bodies and non-finite
 * input.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsState.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace detail {
// Bullet keeps bare pointers to the shape and the motion state, so both have to live as long as
// the body.
BodyState::BodyState() : placeholder(std::make_unique<btSphereShape>(0.05f)) {
    btRigidBody::btRigidBodyConstructionInfo info(1, &motion, placeholder.get(), btVector3(1, 1, 1));
    body = std::make_unique<btRigidBody>(info);
}
}  // namespace detail

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {
    state_->body->setUserPointer(this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(this);
}

Vector3 Rigidbody::velocity() const {
    return FromBt(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!detail::Finite(v) || isKinematic) return;
    state_->body->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so the new velocity would show no effect without this.
    state_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return FromBt(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!detail::Finite(w) || isKinematic) return;
    state_->body->setAngularVelocity(ToBt(w));
    state_->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!detail::Finite(force) || isKinematic) return;
    btRigidBody& b = *state_->body;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Integration divides by the mass again, so it cancels out: 3 on a mass of 2 is
            // applied as a force of 6.
            b.applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            // Changes the velocity at once from the mass field; zero or negative mass counts as 1.
            // An impulse of 10 on a mass of 2 adds 5.
            b.setLinearVelocity(b.getLinearVelocity() + f / (mass > 0 ? mass : 1));
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + f);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!detail::Finite(torque) || isKinematic) return;
    btRigidBody& b = *state_->body;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b.applyTorque(t * mass);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t);
            break;
    }
    b.activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return FromBt(state_->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::centerOfMass() const {
    return state_->customCenter ? FromBt(state_->center) : FromBt(state_->comOffset.getOrigin());
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!detail::Finite(local)) return;
    state_->customCenter = true;
    state_->center = ToBt(local);
    // centerOfMass() returns the new value right away; the flag marks the body's shape as no
    // longer matching it.
    state_->compoundDirty = true;
}

bool Rigidbody::IsSleeping() const {
    // A body that is only about to fall asleep still counts as awake.
    return !state_->body->isActive();
}

void Rigidbody::WakeUp() {
    state_->body->activate(true);
}

}  // namespace engine
