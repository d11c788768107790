/*
 * Answers ray, sphere sweep and overlap queries on a Bullet world, keeping only objects whose
 * collider passes the trigger and layer filter. Rays and sweeps are first clipped to the bounds of
 * the broadphase, and hit distances are then shifted back so that they count from the caller's
 * origin. The nearest-hit query walks candidate boxes itself, while the others let Bullet feed a
 * callback that gathers hits. Sweeps treat triangle meshes in a second pass and merge both passes
 * into one sorted list. Distances are true lengths only for a direction of unit length.
 */
#include "platform/physics/detail/PhysicsQueries.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/MeshSweep.h"
#include "platform/physics/detail/TriangleTree.h"

namespace engine::detail {
namespace {

bool ProxyAccepted(btBroadphaseProxy* proxy, PhysicsWorld::Filter filter) {
    return PhysicsQueries::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
}

// Only the rotation is applied, as a normal has no position. A normal too short to normalise comes
// back as zero, so callers may see a zero normal.
Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    float len = n.length();
    return len > 1e-12f ? FromBt(n / len) : Vector3(0);
}

// Bullet passes no shape info for plain convex shapes; -1 then stands for no triangle.
int TriangleOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

bool IsMesh(const btCollisionObject* object) {
    return object->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

struct BoxOnRay {
    btCollisionObject* object;
    float enter, exit;  // distances along the ray
};

// Objects whose boxes the ray passes, with the distances at which it enters and leaves each box.
struct BoxesOnRay : btBroadphaseRayCallback {
    BoxesOnRay(const btVector3& from, const btVector3& to, PhysicsWorld::Filter f) : origin(from), filter(f) {
        // With a unit direction the slab distances below are lengths along the ray, in the same
        // unit as m_lambda_max.
        btVector3 dir = (to - from).normalized();
        // An axis the ray doesn't move along gets a huge inverse instead of a division by zero.
        m_rayDirectionInverse = {dir[0] == 0 ? BT_LARGE_FLOAT : 1 / dir[0],
                                 dir[1] == 0 ? BT_LARGE_FLOAT : 1 / dir[1],
                                 dir[2] == 0 ? BT_LARGE_FLOAT : 1 / dir[2]};
        for (int i = 0; i < 3; ++i) m_signs[i] = m_rayDirectionInverse[i] < 0;
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Filtering here means that Closest never tests, or builds a tree for, an object the
        // caller doesn't want.
        if (!PhysicsQueries::Accepts(object, filter)) return true;
        float enter = 0, exit = m_lambda_max;
        // Each axis narrows the stretch inside the box. For a box from 2 to 5 on x, a ray from 7
        // towards -x gives a = 5 and b = 2, hence the min and max: it enters at 2 and leaves at 5.
        // Starting enter at 0 covers a ray that begins inside.
        for (int i = 0; i < 3; ++i) {
            float a = (proxy->m_aabbMin[i] - origin[i]) * m_rayDirectionInverse[i];
            float b = (proxy->m_aabbMax[i] - origin[i]) * m_rayDirectionInverse[i];
            enter = std::max(enter, std::min(a, b));
            exit = std::min(exit, std::max(a, b));
        }
        // If the slabs don't overlap, exit ends up below enter. Raising it keeps the order valid
        // and the object in the list, leaving the decision to the exact test.
        found.push_back({object, enter, std::max(exit, enter)});
        return true;
    }
    btVector3 origin;
    PhysicsWorld::Filter filter;
    std::vector<BoxOnRay> found;
};

// Gathers every mesh whose box is met, without a filter; Sweep applies the filter and the skip
// list afterwards.
struct MeshesInBox : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsMesh(object)) found.push_back(object);
        return true;
    }
    std::vector<const btCollisionObject*> found;
};

// Mesh colliders are one-sided for rays, as players expect from a surface seen from behind.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_FilterBackfaces;

// Closest makes a new one for each object, so the fraction refers to that object's own ray length.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    explicit ClosestRay(PhysicsWorld::Filter f) : filter(f) { m_flags = kRayFlags; }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepted(proxy, filter); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld);
        triangle = TriangleOf(r.m_localShapeInfo);
        // Returning the new fraction lets Bullet ignore whatever lies farther along this ray.
        return r.m_hitFraction;
    }
    PhysicsWorld::Filter filter;
    Vector3 normal{0};
    int triangle = -1;
};

// Keeps the nearest result of each object.
struct NearestPerObject {
    void Offer(const RawHit& hit) {
        for (RawHit& h : hits)
            if (h.object == hit.object) {
                // On equal distances the first offer stays. A mesh can report many triangles, yet
                // it takes up one entry.
                if (hit.distance < h.distance) h = hit;
                return;
            }
        hits.push_back(hit);
    }
    // Moves the list out, so call it once, after the last Offer. Objects at equal distance keep
    // the order in which they were found.
    std::vector<RawHit> Sorted() {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RawHit& a, const RawHit& b) { return a.distance < b.distance; });
        return std::move(hits);
    }
    std::vector<RawHit> hits;
};

struct AllRays : btCollisionWorld::RayResultCallback {
    AllRays(PhysicsWorld::Filter f, Vector3 o, Vector3 d, float t0, float len)
        : filter(f), origin(o), direction(d), start(t0), length(len) {
        m_flags = kRayFlags;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ProxyAccepted(proxy, filter)) return false;
        // Bullet asks this just before it tests the shape, so the tree is ready in time, and only
        // objects that pass the filter cause a build.
        TriangleTree::EnsureBuilt(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape());
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        m_collisionObject = r.m_collisionObject;
        // The fraction covers only the clipped piece: with start 3 and length 10, a fraction of
        // 0.2 is 5 from the origin.
        float distance = start + r.m_hitFraction * length;
        found.Offer({r.m_collisionObject, origin + direction * distance,
                     WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, inWorld), distance,
                     TriangleOf(r.m_localShapeInfo)});
        return m_closestHitFraction;  // keep going: every object counts
    }
    PhysicsWorld::Filter filter;
    Vector3 origin, direction;
    float start, length;
    NearestPerObject found;
};

struct AllSweeps : btCollisionWorld::ConvexResultCallback {
    AllSweeps(PhysicsWorld::Filter f, float t0, float len, const std::vector<const btCollisionObject*>& s)
        : filter(f), start(t0), length(len), skip(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Triangle meshes are swept separately (MeshSweep).
        return !IsMesh(object) && ProxyAccepted(proxy, filter) &&
               std::find(skip.begin(), skip.end(), object) == skip.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        // For sweeps Bullet hands the contact point over in world space despite the name.
        found.Offer({r.m_hitCollisionObject, FromBt(r.m_hitPointLocal),
                     WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, inWorld),
                     start + r.m_hitFraction * length, TriangleOf(r.m_localShapeInfo)});
        return m_closestHitFraction;
    }
    PhysicsWorld::Filter filter;
    float start, length;
    // Held by reference: the caller's list must outlive the sweep.
    const std::vector<const btCollisionObject*>& skip;
    NearestPerObject found;
};

struct Touching : btCollisionWorld::ContactResultCallback {
    Touching(PhysicsWorld::Filter f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyAccepted(proxy, filter); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the probe as either of the two objects, so the other one is picked by
        // comparison.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        // One object can yield several contact points, but is listed once.
        if (std::find(objects.begin(), objects.end(), other) == objects.end()) objects.push_back(other);
        return 0;
    }
    PhysicsWorld::Filter filter;
    const btCollisionObject* probe;
    std::vector<const btCollisionObject*> objects;
};

}  // namespace

// The user pointer has to be null or a Collider, since it is cast unchecked. Objects without one
// are never hit, and triggers count only if the filter asks for them.
bool PhysicsQueries::Accepts(const btCollisionObject* object, PhysicsWorld::Filter filter) {
    auto* collider = object ? static_cast<const Collider*>(object->getUserPointer()) : nullptr;
    if (!collider) return false;
    if (collider->isTrigger && !filter.hitTriggers) return false;
    return LayerMask(filter.layerMask).Contains(collider->gameObject()->layer());
}

// Cuts the ray to the part inside the world's bounds, grown by pad, and returns it as t0 to t1.
// With bounds of -5 to 5 on x and a pad of 0.01, a ray from x = -20 towards +x with a limit of 100
// becomes 14.99 to 25.01. False means that nothing can be hit, and t0 and t1 are then not to be
// used.
bool PhysicsQueries::Clip(const Vector3& origin, const Vector3& direction, float maxDistance, float pad,
                          float& t0, float& t1) const {
    if (world_.getNumCollisionObjects() == 0) return false;
    btVector3 lo, hi;
    world_.getBroadphase()->getBroadphaseAabb(lo, hi);
    Vector3 bmin = FromBt(lo) - Vector3(pad), bmax = FromBt(hi) + Vector3(pad);
    t0 = 0;
    t1 = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by a component this small is no use: the ray stays between the two planes or
        // outside them for good, so the origin alone decides.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < bmin[axis] || origin[axis] > bmax[axis]) return false;
            continue;
        }
        float a = (bmin[axis] - origin[axis]) / direction[axis];
        float b = (bmax[axis] - origin[axis]) / direction[axis];
        // Against the axis the far plane comes out first; the swap makes a the entry and b the
        // exit.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Keep a usable segment even when the ray only grazes the bounds.
    t1 = std::max(t1, t0 + 1e-4f);
    return true;
}

bool PhysicsQueries::Closest(const Vector3& origin, const Vector3& direction, float maxDistance,
                             RawHit& out) const {
    float t0, t1;
    if (!Clip(origin, direction, maxDistance, 0.01f, t0, t1)) return false;
    Vector3 from = origin + direction * t0, to = origin + direction * t1;
    // Boxes that the ray leaves first go first, and every later test stops at the best hit so far:
    // a ray at a door then never walks the whole body shell's tree, nor the far side's wheels.
    BoxesOnRay boxes(ToBt(from), ToBt(to), filter_);
    world_.getBroadphase()->rayTest(ToBt(from), ToBt(to), boxes);
    std::sort(boxes.found.begin(), boxes.found.end(),
              [](const BoxOnRay& a, const BoxOnRay& b) { return a.exit < b.exit; });
    // Measured from the clipped start, not from the origin; t0 is added back at the end.
    float best = t1 - t0;
    bool found = false;
    const btTransform fromT(btQuaternion::getIdentity(), ToBt(from));
    for (const BoxOnRay& box : boxes.found) {
        // The list is sorted by exit, not by enter, so a later box may still begin nearer: skip
        // this one, don't stop.
        if (box.enter > best) continue;
        // The ray ends just past the box or the best hit, whichever is nearer, and the small
        // surplus keeps a surface right at the end from being missed. With best 4, a box left at 2
        // is tested to 2.001 and one left at 6 to 4.0001.
        float reach = std::min(best + 1e-4f, box.exit + 1e-3f);
        ClosestRay cb(filter_);
        const btTransform toT(btQuaternion::getIdentity(), ToBt(from + direction * reach));
        TriangleTree::EnsureBuilt(box.object->getCollisionShape());
        // This tests a single object directly, without the broadphase, so its tree has to be built
        // beforehand.
        btCollisionWorld::rayTestSingle(fromT, toT, box.object, box.object->getCollisionShape(),
                                        box.object->getWorldTransform(), cb);
        if (!cb.hasHit()) continue;
        float d = cb.m_closestHitFraction * reach;
        // The surplus in reach lets a hit lie slightly behind the best one; this turns it down. On
        // a tie the earlier object stays.
        if (found && d >= best) continue;
        found = true;
        best = d;
        // Point and distance are placeholders until the winner is known.
        out = {cb.m_collisionObject, Vector3(0), cb.normal, 0, cb.triangle};
    }
    if (!found) return false;
    float distance = t0 + best;
    // Both the minimum length in Clip and the surplus in reach can carry a hit slightly past the
    // caller's limit.
    if (distance > maxDistance) return false;
    out.point = origin + direction * distance;
    out.distance = distance;
    return true;
}

// Gives one hit per object, the nearest, sorted by distance; an empty list if the ray misses the
// world's bounds.
std::vector<RawHit> PhysicsQueries::All(const Vector3& origin, const Vector3& direction,
                                        float maxDistance) const {
    float t0, t1;
    if (!Clip(origin, direction, maxDistance, 0.01f, t0, t1)) return {};
    AllRays cb(filter_, origin, direction, t0, t1 - t0);
    world_.rayTest(ToBt(origin + direction * t0), ToBt(origin + direction * t1), cb);
    return cb.found.Sorted();
}

// Each hit's distance is how far the sphere's centre has travelled, while its point lies on the
// surface touched.
std::vector<RawHit> PhysicsQueries::Sweep(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance,
                                          const std::vector<const btCollisionObject*>& skip) const {
    float t0, t1;
    // The pad includes the radius because the sphere can touch something while its centre passes
    // outside the bounds.
    if (!Clip(origin, direction, maxDistance, radius + 0.01f, t0, t1)) return {};
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin + direction * t0));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * t1));
    AllSweeps cb(filter_, t0, t1 - t0, skip);
    world_.convexSweepTest(&sphere, from, to, cb, 0);

    Vector3 a = origin + direction * t0, b = origin + direction * t1;
    MeshesInBox meshes;
    // This box encloses the whole path, so on a slanting sweep it also takes in meshes far from
    // the path. MeshSweep sorts those out.
    world_.getBroadphase()->aabbTest(ToBt(glm::min(a, b) - Vector3(radius)),
                                     ToBt(glm::max(a, b) + Vector3(radius)), meshes);
    for (const btCollisionObject* object : meshes.found) {
        if (!Accepts(object, filter_) || std::find(skip.begin(), skip.end(), object) != skip.end()) continue;
        MeshSweep::Contact c;
        // Both passes run over the same clipped path, so their distances compare directly: with t0
        // = 2 and t1 = 12, a fraction of 0.25 gives 4.5.
        if (MeshSweep::Sweep(*object, a, b, radius, c))
            cb.found.Offer({object, c.point, c.normal, t0 + c.fraction * (t1 - t0), c.triangle});
    }
    return cb.found.Sorted();
}

// Returns each accepted object touching the sphere once, in no promised order and without
// distances.
std::vector<const btCollisionObject*> PhysicsQueries::Overlap(const Vector3& center, float radius) const {
    if (world_.getNumCollisionObjects() == 0) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world, so it needs no removal and other queries don't see
    // it. It only borrows the sphere, which must be declared before it to outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Touching cb(filter_, &probe);
    world_.contactTest(&probe, cb);
    return std::move(cb.objects);
}

}  // namespace engine::detail
