#pragma once

#include <vector>

#include "platform/MathTypes.h"
#include "platform/physics/PhysicsWorld.h"

class btCollisionObject;
class btCollisionWorld;

namespace engine::detail {

struct RawHit {
    const btCollisionObject* object = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    int triangle = -1;
};

// Ray, sweep and overlap tests against the query world, filtered by layer and trigger flag.
// Inputs are checked by the caller: direction unit length, distances positive.
class PhysicsQueries {
  public:
    PhysicsQueries(btCollisionWorld& world, PhysicsWorld::Filter filter) : world_(world), filter_(filter) {}

    bool Closest(const Vector3& origin, const Vector3& direction, float maxDistance, RawHit& out) const;
    // Nearest hit of every collider the ray meets, nearest first.
    std::vector<RawHit> All(const Vector3& origin, const Vector3& direction, float maxDistance) const;
    // Nearest contact of every collider the moving sphere meets, nearest first; `skip` are left out.
    std::vector<RawHit> Sweep(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, const std::vector<const btCollisionObject*>& skip) const;
    // Colliders touching or inside the sphere, in no particular order.
    std::vector<const btCollisionObject*> Overlap(const Vector3& center, float radius) const;

    static bool Accepts(const btCollisionObject* object, PhysicsWorld::Filter filter);

  private:
    // The part [t0, t1] of the ray that lies inside the world's bounds grown by pad.
    bool Clip(const Vector3& origin, const Vector3& direction, float maxDistance, float pad, float& t0,
              float& t1) const;

    btCollisionWorld& world_;
    PhysicsWorld::Filter filter_;
};

}  // namespace engine::detail
