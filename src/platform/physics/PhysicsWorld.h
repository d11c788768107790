#pragma once

#include <memory>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/MathTypes.h"
#include "platform/render/Mesh.h"

class btActionInterface;
class btDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Engine;
class Rigidbody;
struct RaycastHit;
namespace detail {
class StillChains;
}

// The physics of one running game: colliders and rigid bodies in Bullet, stepped once per fixed
// step. Game code reaches it through Physics; colliders and bodies add themselves while enabled.
// Queries always see the current poses of objects: changes are picked up before each query.
class PhysicsWorld : public EngineSystem {
  public:
    struct Filter {
        int layerMask;
        bool hitTriggers;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world of the current engine, or null when physics is not installed.
    static PhysicsWorld* Current();

    void OnFixedStep() override;
    void Step(float seconds);
    void SyncTransforms();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Filter filter,
                 RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       Filter filter);
    // Colliders the sphere already overlaps at its start come first with distance 0 (point zero,
    // normal against the direction) when includeStartOverlaps is set; the rest follow nearest first.
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, Filter filter, bool includeStartOverlaps);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, Filter filter);

    size_t colliderCount() const;

    // Collider and Rigidbody side.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    Rigidbody* AttachedBody(const Collider& collider);
    Bounds BoundsOf(const Collider& collider);

    // For actions that run at the start of each simulation step (vehicles): the Bullet world they
    // cast in and the Bullet body of a rigid body they push.
    void AddAction(btActionInterface* action);
    void RemoveAction(btActionInterface* action);
    btDynamicsWorld& simulation();
    btRigidBody* BulletBody(Rigidbody& body);

  private:
    struct Impl;
    void SyncAll();
    bool AnyBodyPairsWithStatics();
    void SyncCollider(Collider& c, detail::StillChains* still = nullptr);
    void SyncQueries();
    void UpdateQueryMembership(Collider& c);
    void ResolveAttachments();
    void Attach(Collider& c, Rigidbody* simBody);
    void SetStaticMembership(Collider& c, bool inSimulation);
    void PrepareBody(Rigidbody& b);
    void ApplySettings(Rigidbody& b);
    void RebuildCompound(Rigidbody& b);
    bool ChildrenMoved(Rigidbody& b);
    void PlaceBody(Rigidbody& b);
    void SetBodyInWorld(Rigidbody& b, bool inWorld);
    void WriteBack(Rigidbody& b);
    void SleepWhenStill(Rigidbody& b, float seconds);
    RaycastHit MakeHit(const void* object, const Vector3& point, const Vector3& normal, float distance,
                       int triangle);

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
