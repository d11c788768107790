/*
 * Static front door to the physics world of the running engine. Each query looks up the current
 * world, turns the layer mask and trigger choice into a filter, and passes both on; the ray and
 * line overloads reduce to the origin and direction forms first. With no world, queries return
 * false or an empty list, and setters have no effect. Install has to run before any of this finds
 * something.
 */
#include "platform/physics/Physics.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// UseGlobal reads the world's flag at the time of the query, so changing the flag affects later
// queries only. An explicit Ignore or Collide overrides it.
PhysicsWorld::Filter MakeFilter(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers) {
    bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                           ? world.queriesHitTriggers
                           : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hitTriggers};
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    // A default-constructed hit, as left by a miss, has no transform and so gives null.
    return transform ? transform->gameObject() : nullptr;
}

void Physics::Install(Engine& engine) {
    // A second call keeps the present world, along with its colliders and settings.
    if (!engine.GetSystem<PhysicsWorld>()) engine.AddSystem(std::make_unique<PhysicsWorld>());
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    // With no world this reports a fixed default; a value passed to SetGravity meanwhile is not
    // remembered.
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::Current();
    // True without a world, the same as the documented default.
    return !w || w->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->queriesHitTriggers = hit;
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      Triggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    // MakeFilter dereferences the world, so the null test must come first. The null hit asks for a
    // yes or no only.
    return w && w->Raycast(origin, direction, maxDistance, MakeFilter(*w, layerMask, triggers), nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, Triggers triggers) {
    // Cleared before the world is looked up, so a miss never leaves the result of an earlier query
    // in the caller's hit.
    hit = {};
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->Raycast(origin, direction, maxDistance, MakeFilter(*w, layerMask, triggers), &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask, Triggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    return w->RaycastAll(origin, direction, maxDistance, MakeFilter(*w, layerMask, triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            Triggers triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, Triggers triggers) {
    hit = {};
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    auto hits =
        w->SphereCastAll(origin, radius, direction, maxDistance, MakeFilter(*w, layerMask, triggers), false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, Triggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    return w->SphereCastAll(origin, radius, direction, maxDistance, MakeFilter(*w, layerMask, triggers),
                            true);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               Triggers triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              Triggers triggers) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    return w->OverlapSphere(center, radius, MakeFilter(*w, layerMask, triggers));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, Triggers triggers) {
    RaycastHit hit;
    // The hit is filled and dropped; only the answer is passed on.
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       Triggers triggers) {
    Vector3 d = end - start;
    float length = glm::length(d);
    hit = {};
    // Written as a negation so that a not-a-number length ends here too, along with equal points,
    // which would otherwise divide by zero.
    if (!(length > 0)) return false;
    // The length serves as the maximum distance, so nothing beyond end counts: from (0, 0, 0) to
    // (0, 0, 5) the ray runs along z for 5.
    return Raycast(start, d / length, hit, length, layerMask, triggers);
}

}  // namespace engine
