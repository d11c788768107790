#pragma once

#include <limits>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/Ray.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class Engine;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Queries against the physics world of the running engine. Directions need not be unit length;
// a zero or non-finite direction, origin or distance finds nothing. Without an installed world
// every query finds nothing.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    using Triggers = QueryTriggerInteraction;

    // Gives the engine its physics world (once); the app, the harness and tests call it.
    static void Install(Engine& engine);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether queries hit trigger colliders when they do not say; on by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Brings the world up to date with every transform now; queries and steps do it themselves.
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        Triggers triggers = Triggers::UseGlobal);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              Triggers triggers = Triggers::UseGlobal);
    // The first collider the moving sphere meets; colliders it overlaps at the start are not hit.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                           Triggers triggers = Triggers::UseGlobal);
    // One hit per collider: those the sphere overlaps at its start first (distance 0, point zero,
    // normal against the direction), then the others nearest first.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance = kInfinity,
                                                 int layerMask = LayerMask::kDefaultRaycastLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 int layerMask = LayerMask::kDefaultRaycastLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
    // Colliders touching or inside the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::kAllLayers,
                                                Triggers triggers = Triggers::UseGlobal);
    // Is anything between the two points? The hit is the one nearest to start.
    static bool Linecast(const Vector3& start, const Vector3& end,
                         int layerMask = LayerMask::kDefaultRaycastLayers,
                         Triggers triggers = Triggers::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = LayerMask::kDefaultRaycastLayers,
                         Triggers triggers = Triggers::UseGlobal);
};

}  // namespace engine
