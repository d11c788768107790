#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ConvexTriangleAlgorithm.h"
#include "platform/physics/detail/PhysicsQueries.h"
#include "platform/physics/detail/PhysicsState.h"
#include "platform/physics/detail/StillChains.h"

namespace engine {

using detail::Finite;
using detail::FromBt;
using detail::ToBt;

namespace {

// Drag is "per second" as in the usual engines: v *= 1 / (1 + dt * drag) each step. Bullet damps
// by v *= (1 - d)^dt; this d gives the same per fixed step.
float BulletDamping(float drag) {
    if (!(drag > 0)) return 0;
    const float dt = Time::kFixedDeltaTime;
    return std::clamp(1.0f - std::pow(1.0f + dt * drag, -1.0f / dt), 0.0f, 1.0f);
}

// As Transform derives them, from the parent's: the object's own world matrix is not needed for
// them, and in a run without a window nothing else asks for the matrices of a moving car's parts.
void WorldRotationAndScale(const Transform& t, Quaternion& rotation, Vector3& scale) {
    const Transform* parent = t.parent();
    rotation = parent ? glm::normalize(parent->rotation() * t.localRotation()) : t.localRotation();
    scale = parent ? parent->lossyScale() * t.localScale() : t.localScale();
}

bool NearlySame(const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance2(b.getOrigin()) < 1e-10f &&
           a.getRotation().dot(b.getRotation()) > 1 - 1e-7f;
}

// Bullet's default pools hold 4,096 contacts and pair algorithms and are laid out in full at
// start (3 ms); a scene of ours keeps far fewer, and past a pool's end Bullet takes memory as needed.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{PoolSizes()};
    std::unique_ptr<btCollisionAlgorithmCreateFunc> convexTriangle;  // outlives the dispatcher's use
    btCollisionDispatcher simDispatcher{&config};
    btDbvtBroadphase simBroadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld sim{&simDispatcher, &simBroadphase, &solver, &config};
    btCollisionDispatcher queryDispatcher{&config};
    btDbvtBroadphase queryBroadphase;
    btCollisionWorld query{&queryDispatcher, &queryBroadphase, &config};

    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<btActionInterface*> actions;
    // Colliders whose query object lags behind their pose: brought up to date before the next query,
    // so that a car moving for many steps between two queries updates the query world once.
    std::vector<Collider*> queryStale;
    bool attachmentsDirty = true;
    // Nothing needs checking while no transform changed and nobody came or went since the last sync.
    bool membersChanged = true;
    uint64_t seenTransformChanges = 0;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->sim.setGravity(ToBt(gravity_));
    impl_->convexTriangle = detail::ConvexTriangleAlgorithm::Install(impl_->simDispatcher, impl_->config);
    // Queries walk the tree of boxes themselves: pairs of overlapping boxes would never be read.
    impl_->queryBroadphase.m_deferedcollide = true;
    // Only what moves needs new bounds each step; a static collider that moves updates its own.
    impl_->sim.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : std::vector<Collider*>(impl_->colliders)) Remove(c);
    for (Rigidbody* b : std::vector<Rigidbody*>(impl_->bodies)) Remove(b);
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* engine = Engine::current();
    return engine ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!Finite(g)) return;
    gravity_ = g;
    impl_->sim.setGravity(ToBt(g));
    for (Rigidbody* b : impl_->bodies) b->state_->settingsApplied = false;
}

// ---- registration ----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
    if (c->world_ == this) return;
    if (c->world_) c->world_->Remove(c);
    c->world_ = this;
    auto& s = *c->state_;
    s.registered = true;
    s.shapeDirty = true;
    s.tracker.Reset();
    impl_->colliders.push_back(c);
    impl_->attachmentsDirty = true;
    impl_->membersChanged = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->world_ != this) return;
    auto& s = *c->state_;
    Attach(*c, nullptr);
    SetStaticMembership(*c, false);
    if (s.inQueryWorld) impl_->query.removeCollisionObject(&s.queryObject);
    s.inQueryWorld = false;
    if (s.queryStale) std::erase(impl_->queryStale, c);
    s.queryStale = false;
    s.registered = false;
    s.body = nullptr;
    std::erase(impl_->colliders, c);
    c->world_ = nullptr;
    impl_->attachmentsDirty = true;
    impl_->membersChanged = true;
}

void PhysicsWorld::Add(Rigidbody* b) {
    if (b->world_ == this) return;
    if (b->world_) b->world_->Remove(b);
    b->world_ = this;
    auto& s = *b->state_;
    s.registered = true;
    s.settingsApplied = false;
    s.compoundDirty = true;
    s.poseKnown = false;
    impl_->bodies.push_back(b);
    impl_->attachmentsDirty = true;
    impl_->membersChanged = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (b->world_ != this) return;
    auto& s = *b->state_;
    SetBodyInWorld(*b, false);
    for (Collider* c : std::vector<Collider*>(s.colliders)) Attach(*c, nullptr);
    for (Collider* c : impl_->colliders)
        if (c->state_->body == b) c->state_->body = nullptr;
    s.registered = false;
    std::erase(impl_->bodies, b);
    b->world_ = nullptr;
    impl_->attachmentsDirty = true;
    impl_->membersChanged = true;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) {
    if (impl_->attachmentsDirty) SyncTransforms();
    return c.state_->body;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    SyncCollider(const_cast<Collider&>(c));
    auto& s = *c.state_;
    if (!s.shape || !s.finite) return {};
    btVector3 lo, hi;
    s.shape->getAabb(s.shapeTransform, lo, hi);
    return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

// Actions run at the start of each step, before gravity and contacts: what they push (a car's
// springs) is then part of the velocities the step leaves, as it is for any other force.
void PhysicsWorld::AddAction(btActionInterface* action) {
    if (std::find(impl_->actions.begin(), impl_->actions.end(), action) == impl_->actions.end())
        impl_->actions.push_back(action);
    impl_->sim.setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar step) {
            for (btActionInterface* a : static_cast<Impl*>(world->getWorldUserInfo())->actions)
                a->updateAction(world, step);
        },
        impl_.get(), true);
}

void PhysicsWorld::RemoveAction(btActionInterface* action) {
    std::erase(impl_->actions, action);
}

btDynamicsWorld& PhysicsWorld::simulation() {
    return impl_->sim;
}

btRigidBody* PhysicsWorld::BulletBody(Rigidbody& b) {
    return b.world_ == this ? b.state_->body.get() : nullptr;
}

// ---- colliders -> Bullet -----------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    if (!impl_->membersChanged && !impl_->attachmentsDirty &&
        Transform::changeCount() == impl_->seenTransformChanges &&
        std::none_of(impl_->colliders.begin(), impl_->colliders.end(),
                     [](Collider* c) { return c->ShapeOutdated() || c->isTrigger != c->state_->trigger; }))
        return;
    SyncAll();
}

void PhysicsWorld::SyncAll() {
    impl_->membersChanged = false;
    // Every collider's pose tracker was brought up to date by the last sync: a collider whose
    // chain of transforms has not changed since then needs no look at its remembered chain.
    detail::StillChains still(impl_->seenTransformChanges);
    impl_->seenTransformChanges = Transform::changeCount();
    // A static collider whose box moves makes Bullet search its trees for new pairs at once. While
    // no body could pair with a static collider (a car turning on its stand between stages) every
    // pair found would be refused, so the search is left out; the trees change just the same.
    impl_->simBroadphase.m_deferedcollide = !AnyBodyPairsWithStatics();
    for (Collider* c : impl_->colliders) SyncCollider(*c, &still);
    impl_->simBroadphase.m_deferedcollide = false;
    if (impl_->attachmentsDirty) ResolveAttachments();
}

bool PhysicsWorld::AnyBodyPairsWithStatics() {
    if (impl_->sim.getPairCache()->getNumOverlappingPairs() > 0) return true;
    if (impl_->sim.getPairCache()->getOverlapFilterCallback()) return true;
    // The pair cache's own test against a static collider's group and mask.
    const int group = btBroadphaseProxy::StaticFilter;
    const int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    for (Rigidbody* b : impl_->bodies) {
        const btBroadphaseProxy* proxy =
            b->state_->inWorld ? b->state_->body->getBroadphaseHandle() : nullptr;
        if (proxy && (proxy->m_collisionFilterGroup & mask) && (group & proxy->m_collisionFilterMask))
            return true;
    }
    return false;
}

void PhysicsWorld::SyncCollider(Collider& c, detail::StillChains* still) {
    auto& s = *c.state_;
    if (!s.registered) return;
    if (c.isTrigger != s.trigger) {
        s.trigger = c.isTrigger;  // triggers leave the simulation, solids join it
        impl_->attachmentsDirty = true;
    }
    Transform& t = c.transform();
    const bool trackedStill = still && s.tracker.tracking() && still->StillSince(t);
    auto change = trackedStill ? detail::PoseTracker::Change::None : s.tracker.Update(t);
    bool rebuild = s.shapeDirty || c.ShapeOutdated();
    if (change == detail::PoseTracker::Change::None && !rebuild) return;
    if (change == detail::PoseTracker::Change::Parents) impl_->attachmentsDirty = true;

    s.position = t.position();
    Vector3 scale;
    WorldRotationAndScale(t, s.rotation, scale);
    bool finite = Finite(s.position) && Finite(s.rotation) && Finite(scale);
    if (finite != s.finite) impl_->attachmentsDirty = true;
    s.finite = finite;
    if (s.finite && (rebuild || scale != s.scale)) {
        bool wasInSimulation = s.inSimulation;
        Rigidbody* simBody = nullptr;
        for (Rigidbody* b : impl_->bodies)
            if (std::find(b->state_->colliders.begin(), b->state_->colliders.end(), &c) !=
                b->state_->colliders.end())
                simBody = b;
        Attach(c, nullptr);
        SetStaticMembership(c, false);
        if (s.inQueryWorld) impl_->query.removeCollisionObject(&s.queryObject);
        s.inQueryWorld = false;
        s.shape = c.BuildShape(scale);
        s.dynamicShape.reset();
        s.dynamicShapeBuilt = false;
        s.scale = scale;
        s.shapeDirty = false;
        if (s.shape) {
            s.queryObject.setCollisionShape(s.shape.get());
            s.staticObject.setCollisionShape(s.shape.get());
        }
        if (s.shape && simBody)
            Attach(c, simBody);
        else if (s.shape && wasInSimulation)
            SetStaticMembership(c, true);
        impl_->attachmentsDirty = true;  // a shape may have appeared or gone
    }
    if (s.finite)
        s.shapeTransform = ToBt(s.position, s.rotation) *
                           btTransform(btQuaternion::getIdentity(), ToBt(c.ShapeOffset(s.scale)));
    ++s.poseVersion;
    if (!s.queryStale) impl_->queryStale.push_back(&c);
    s.queryStale = true;
    if (s.inSimulation) {
        s.staticObject.setWorldTransform(s.shapeTransform);
        impl_->sim.updateSingleAabb(&s.staticObject);
    }
}

void PhysicsWorld::SyncQueries() {
    SyncTransforms();
    for (Collider* c : impl_->queryStale) {
        c->state_->queryStale = false;
        UpdateQueryMembership(*c);
    }
    impl_->queryStale.clear();
}

void PhysicsWorld::UpdateQueryMembership(Collider& c) {
    auto& s = *c.state_;
    bool want = s.registered && s.shape && s.finite;
    if (want) s.queryObject.setWorldTransform(s.shapeTransform);
    if (want && !s.inQueryWorld) impl_->query.addCollisionObject(&s.queryObject);
    if (!want && s.inQueryWorld) impl_->query.removeCollisionObject(&s.queryObject);
    s.inQueryWorld = want;
    if (want) impl_->query.updateSingleAabb(&s.queryObject);
}

void PhysicsWorld::ResolveAttachments() {
    impl_->attachmentsDirty = false;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    for (Rigidbody* b : impl_->bodies) bodyOf.emplace(b->gameObject(), b);
    for (Collider* c : impl_->colliders) {
        auto& s = *c->state_;
        Rigidbody* found = nullptr;
        for (const Transform* t = &c->transform(); t && !found; t = t->parent()) {
            auto it = bodyOf.find(t->gameObject());
            if (it != bodyOf.end()) found = it->second;
        }
        s.body = found;
        // Triggers take part in queries only: nothing in the game listens for trigger contacts.
        bool solid = !c->isTrigger && s.shape && s.finite;
        Attach(*c, solid ? found : nullptr);
        SetStaticMembership(*c, solid && !found);
    }
}

void PhysicsWorld::Attach(Collider& c, Rigidbody* simBody) {
    for (Rigidbody* b : impl_->bodies) {
        auto& list = b->state_->colliders;
        auto it = std::find(list.begin(), list.end(), &c);
        bool member = it != list.end();
        if (b == simBody && !member) {
            list.push_back(&c);
            b->state_->compoundDirty = true;
        } else if (b != simBody && member) {
            list.erase(it);
            b->state_->compoundDirty = true;
            // The collider's shapes may be freed before the next rebuild: let go of them now.
            if (auto& compound = b->state_->compound) {
                if (c.state_->shape) compound->removeChildShape(c.state_->shape.get());
                if (c.state_->dynamicShape) compound->removeChildShape(c.state_->dynamicShape.get());
            }
        }
    }
}

void PhysicsWorld::SetStaticMembership(Collider& c, bool inSimulation) {
    auto& s = *c.state_;
    if (inSimulation == s.inSimulation) return;
    if (inSimulation) {
        s.staticObject.setWorldTransform(s.shapeTransform);
        s.staticObject.setFriction(c.friction);
        s.staticObject.setRestitution(c.bounciness);
        impl_->sim.addCollisionObject(&s.staticObject, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Asleep, as Bullet puts a static rigid body: contacts are then made only while the body
        // touching it is awake, not for every body lying still against the car.
        s.staticObject.forceActivationState(ISLAND_SLEEPING);
    } else {
        impl_->sim.removeCollisionObject(&s.staticObject);
    }
    s.inSimulation = inSimulation;
}

// ---- rigid bodies ------------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep() {
    Step(Time::kFixedDeltaTime);
}

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) return;
    SyncTransforms();
    for (Rigidbody* b : impl_->bodies) PrepareBody(*b);
    impl_->sim.stepSimulation(seconds, 0);
    for (Rigidbody* b : impl_->bodies) {
        WriteBack(*b);
        SleepWhenStill(*b, seconds);
    }
}

void PhysicsWorld::PrepareBody(Rigidbody& b) {
    auto& s = *b.state_;
    Transform& t = b.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    if (!Finite(position) || !Finite(rotation)) {
        SetBodyInWorld(b, false);
        return;
    }
    bool kinematicChanged = s.settingsApplied && s.kinematic != b.isKinematic;
    if (kinematicChanged) s.compoundDirty = true;  // moving bodies need convex shapes
    if (s.compoundDirty || ChildrenMoved(b)) RebuildCompound(b);
    if (!s.settingsApplied || kinematicChanged || s.mass != b.mass || s.drag != b.drag ||
        s.angularDrag != b.angularDrag || s.gravity != b.useGravity || s.freezeRotation != b.freezeRotation)
        ApplySettings(b);
    SetBodyInWorld(b, true);
    PlaceBody(b);
}

bool PhysicsWorld::ChildrenMoved(Rigidbody& b) {
    auto& s = *b.state_;
    if (s.colliderVersions.size() != s.colliders.size()) return true;
    bool moved = false;
    for (size_t i = 0; i < s.colliders.size(); ++i)
        if (s.colliderVersions[i] != s.colliders[i]->state_->poseVersion) moved = true;
    if (!moved) return false;
    // Colliders move with the body after every step; only a change relative to it matters.
    btTransform bodyFrame = ToBt(b.transform().position(), b.transform().rotation()) * s.comOffset;
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        s.colliderVersions[i] = s.colliders[i]->state_->poseVersion;
        btTransform local = bodyFrame.inverse() * s.colliders[i]->state_->shapeTransform;
        if (int(i) >= s.compound->getNumChildShapes() ||
            !NearlySame(local, s.compound->getChildTransform(int(i))))
            return true;
    }
    return false;
}

void PhysicsWorld::RebuildCompound(Rigidbody& b) {
    auto& s = *b.state_;
    bool wasInWorld = s.inWorld;
    SetBodyInWorld(b, false);
    s.compoundDirty = false;
    btTransform objectFrame = ToBt(b.transform().position(), b.transform().rotation());
    btTransform toObject = objectFrame.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, int(s.colliders.size()));
    for (Collider* c : s.colliders) {
        auto& cs = *c->state_;
        if (!b.isKinematic && !cs.dynamicShapeBuilt) {
            cs.dynamicShape = c->BuildDynamicShape(cs.scale);
            cs.dynamicShapeBuilt = true;
        }
        btCollisionShape* shape = !b.isKinematic && cs.dynamicShape ? cs.dynamicShape.get() : cs.shape.get();
        compound->addChildShape(toObject * cs.shapeTransform, shape);
    }
    // Centre the body on its shapes so that it turns about them, not about the object's origin.
    btVector3 center(0, 0, 0);
    if (compound->getNumChildShapes() > 0) {
        btVector3 lo, hi;
        compound->getAabb(btTransform::getIdentity(), lo, hi);
        center = s.customCenter ? s.center : (lo + hi) * 0.5f;
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            btTransform child = compound->getChildTransform(i);
            child.setOrigin(child.getOrigin() - center);
            compound->updateChildTransform(i, child, false);
        }
        compound->recalculateLocalAabb();
    }
    s.comOffset = btTransform(btQuaternion::getIdentity(), center);
    s.colliderVersions.clear();
    for (Collider* c : s.colliders) s.colliderVersions.push_back(c->state_->poseVersion);

    btRigidBody& body = *s.body;
    bool empty = compound->getNumChildShapes() == 0;
    body.setCollisionShape(empty ? static_cast<btCollisionShape*>(s.placeholder.get()) : compound.get());
    int flags = body.getCollisionFlags();
    body.setCollisionFlags(empty ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                 : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!s.colliders.empty()) {
        body.setFriction(s.colliders.front()->friction);
        body.setRestitution(s.colliders.front()->bounciness);
    }
    s.compound = std::move(compound);
    s.settingsApplied = false;  // inertia depends on the shape
    s.poseKnown = false;
    if (wasInWorld) SetBodyInWorld(b, true);
}

void PhysicsWorld::ApplySettings(Rigidbody& b) {
    auto& s = *b.state_;
    bool wasInWorld = s.inWorld;
    SetBodyInWorld(b, false);  // Bullet wants flags and mass changed outside the world
    btRigidBody& body = *s.body;
    float mass = std::max(b.mass, 1e-7f);
    int flags = body.getCollisionFlags();
    if (b.isKinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (s.kinematic || !s.settingsApplied) body.forceActivationState(ACTIVE_TAG);
        btVector3 inertia(1, 1, 1);
        btCollisionShape* shape = body.getCollisionShape();
        if (shape != s.placeholder.get())
            shape->calculateLocalInertia(mass, inertia);
        else
            inertia *= mass * 0.1f;
        body.setMassProps(mass, inertia);
    }
    body.setDamping(BulletDamping(b.drag), BulletDamping(b.angularDrag));
    body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    if (b.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    body.updateInertiaTensor();
    s.kinematic = b.isKinematic;
    s.mass = b.mass;
    s.drag = b.drag;
    s.angularDrag = b.angularDrag;
    s.gravity = b.useGravity;
    s.freezeRotation = b.freezeRotation;
    s.settingsApplied = true;
    if (wasInWorld) SetBodyInWorld(b, true);
}

void PhysicsWorld::SetBodyInWorld(Rigidbody& b, bool inWorld) {
    auto& s = *b.state_;
    if (s.inWorld == inWorld) return;
    if (inWorld) {
        impl_->sim.addRigidBody(s.body.get());
        // addRigidBody hands world gravity to every body; keep ours.
        if (!b.useGravity) s.body->setGravity(btVector3(0, 0, 0));
    } else {
        impl_->sim.removeRigidBody(s.body.get());
    }
    s.inWorld = inWorld;
}

void PhysicsWorld::PlaceBody(Rigidbody& b) {
    auto& s = *b.state_;
    Transform& t = b.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    btTransform pose = ToBt(position, rotation) * s.comOffset;
    btRigidBody& body = *s.body;
    if (b.isKinematic) {
        s.motion.setWorldTransform(pose);
        if (!s.poseKnown) {
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
        }
    } else if (!s.poseKnown || position != s.lastPosition || rotation != s.lastRotation) {
        // Game code moved the object (or the body is new): teleport, keeping the velocity.
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        s.motion.setWorldTransform(pose);
        body.activate(true);
    } else {
        return;
    }
    impl_->sim.updateSingleAabb(&body);
    s.lastPosition = position;
    s.lastRotation = rotation;
    s.poseKnown = true;
}

namespace {
// Bullet puts a body to sleep after two seconds under 0.8 m/s, so a part that came to rest on a
// mesh kept paying for its contacts long after it lay still. One that all but stands still for a
// quarter of a second sleeps now; nothing that visibly moves is caught by these bounds.
constexpr float kStillSpeed = 0.01f;  // m/s
constexpr float kStillTurn = 0.05f;   // rad/s
constexpr float kStillSeconds = 0.25f;
}  // namespace

void PhysicsWorld::SleepWhenStill(Rigidbody& b, float seconds) {
    auto& s = *b.state_;
    btRigidBody& body = *s.body;
    if (!s.inWorld || b.isKinematic || body.getActivationState() != ACTIVE_TAG) {
        s.stillSeconds = 0;
        return;
    }
    const bool still = body.getLinearVelocity().length2() < kStillSpeed * kStillSpeed &&
                       body.getAngularVelocity().length2() < kStillTurn * kStillTurn;
    s.stillSeconds = still ? s.stillSeconds + seconds : 0;
    if (s.stillSeconds < kStillSeconds) return;
    s.stillSeconds = 0;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WriteBack(Rigidbody& b) {
    auto& s = *b.state_;
    if (!s.inWorld || b.isKinematic || !s.body->isActive()) return;
    btTransform pose = s.body->getWorldTransform() * s.comOffset.inverse();
    Vector3 position = FromBt(pose.getOrigin());
    Quaternion rotation = glm::normalize(FromBt(pose.getRotation()));
    if (!Finite(position) || !Finite(rotation)) return;
    Transform& t = b.transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    s.lastPosition = t.position();
    s.lastRotation = t.rotation();
}

// ---- queries -----------------------------------------------------------------------------------

namespace {
bool ValidRay(const Vector3& origin, const Vector3& direction, float maxDistance) {
    return Finite(origin) && Finite(direction) && glm::dot(direction, direction) > 1e-20f && maxDistance > 0;
}
}  // namespace

RaycastHit PhysicsWorld::MakeHit(const void* object, const Vector3& point, const Vector3& normal,
                                 float distance, int triangle) {
    RaycastHit hit;
    auto* collider = static_cast<Collider*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = collider;
    hit.rigidbody = collider->state_->body;
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &collider->transform();
    if (triangle >= 0) {
        auto& s = *collider->state_;
        Vector3 local = glm::inverse(s.rotation) * (point - s.position);
        Vector3 scale = s.scale;
        for (int i = 0; i < 3; ++i) local[i] = std::abs(scale[i]) > 1e-12f ? local[i] / scale[i] : 0;
        collider->DescribeTriangleHit(triangle, local, hit);
    }
    return hit;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Filter filter,
                           RaycastHit* hit) {
    if (hit) *hit = {};
    if (!ValidRay(origin, direction, maxDistance)) return false;
    SyncQueries();
    detail::RawHit raw;
    if (!detail::PhysicsQueries(impl_->query, filter)
             .Closest(origin, glm::normalize(direction), maxDistance, raw))
        return false;
    if (hit) *hit = MakeHit(raw.object, raw.point, raw.normal, raw.distance, raw.triangle);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, Filter filter) {
    if (!ValidRay(origin, direction, maxDistance)) return {};
    SyncQueries();
    std::vector<RaycastHit> hits;
    for (auto& raw :
         detail::PhysicsQueries(impl_->query, filter).All(origin, glm::normalize(direction), maxDistance))
        if (raw.distance <= maxDistance)
            hits.push_back(MakeHit(raw.object, raw.point, raw.normal, raw.distance, raw.triangle));
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    Filter filter, bool includeStartOverlaps) {
    if (!ValidRay(origin, direction, maxDistance) || !(radius >= 0) || !std::isfinite(radius)) return {};
    Vector3 dir = glm::normalize(direction);
    if (radius < 1e-5f) return RaycastAll(origin, dir, maxDistance, filter);
    SyncQueries();
    detail::PhysicsQueries queries(impl_->query, filter);
    std::vector<RaycastHit> hits;
    auto overlapping = queries.Overlap(origin, radius);
    if (includeStartOverlaps) {
        std::vector<RaycastHit> first;
        for (auto* object : overlapping) first.push_back(MakeHit(object, Vector3(0), -dir, 0, -1));
        std::stable_sort(first.begin(), first.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.collider->creationId() < b.collider->creationId();
        });
        hits = std::move(first);
    }
    for (auto& raw : queries.Sweep(origin, radius, dir, maxDistance, overlapping))
        if (raw.distance <= maxDistance)
            hits.push_back(MakeHit(raw.object, raw.point, raw.normal, raw.distance, raw.triangle));
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, Filter filter) {
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
    SyncQueries();
    std::vector<Collider*> out;
    for (auto* object : detail::PhysicsQueries(impl_->query, filter).Overlap(center, std::max(radius, 1e-5f)))
        out.push_back(
            static_cast<Collider*>(static_cast<const btCollisionObject*>(object)->getUserPointer()));
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->creationId() < b->creationId(); });
    return out;
}

}  // namespace engine
