#include "platform/physics/detail/MeshSweep.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/TriangleTree.h"

namespace engine::detail {
namespace {

Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // Voronoi regions of the triangle, after Ericson's Real-Time Collision Detection, 5.1.5.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

bool InsideTriangle(const Vector3& q, const Vector3& a, const Vector3& b, const Vector3& c,
                    const Vector3& n) {
    return glm::dot(glm::cross(b - a, q - a), n) >= 0 && glm::dot(glm::cross(c - b, q - b), n) >= 0 &&
           glm::dot(glm::cross(a - c, q - c), n) >= 0;
}

// Earliest t in [0, 1] at which p + t d is at distance r from point v.
bool HitPoint(const Vector3& p, const Vector3& d, const Vector3& v, float r, float& t) {
    Vector3 m = p - v;
    float a = glm::dot(d, d), b = glm::dot(m, d), c = glm::dot(m, m) - r * r;
    if (a < 1e-20f) return false;
    float disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0 && t <= 1;
}

// Earliest t in [0, 1] at which p + t d is at distance r from the segment v0 v1 (inside it).
bool HitEdge(const Vector3& p, const Vector3& d, const Vector3& v0, const Vector3& v1, float r, float& t) {
    Vector3 e = v1 - v0, m = p - v0;
    float ee = glm::dot(e, e), ed = glm::dot(e, d), em = glm::dot(e, m);
    float a = ee * glm::dot(d, d) - ed * ed;
    if (std::abs(a) < 1e-20f) return false;  // moving along the edge: its end points decide
    float b = ee * glm::dot(m, d) - em * ed;
    float c = ee * (glm::dot(m, m) - r * r) - em * em;
    float disc = b * b - a * c;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    float s = (em + t * ed) / ee;
    return s >= 0 && s <= 1;
}

struct Collector : btTriangleCallback {
    Vector3 from, to;
    float radius;
    MeshSweep::Contact best;
    bool found = false;
    void processTriangle(btVector3* tri, int partId, int triangleIndex) override {
        Vector3 a = FromBt(tri[0]), b = FromBt(tri[1]), c3 = FromBt(tri[2]);
        if (found) {
            // No part of the triangle lies closer along the way than the best contact so far.
            Vector3 d = to - from;
            float near = std::min({glm::dot(a - from, d), glm::dot(b - from, d), glm::dot(c3 - from, d)});
            float reach = glm::dot(d, d) * best.fraction + radius * glm::length(d);
            if (near > reach) return;
        }
        MeshSweep::Contact c;
        if (!MeshSweep::Triangle(a, b, c3, from, to, radius, c)) return;
        if (found && c.fraction >= best.fraction) return;
        c.triangle = triangleIndex;
        best = c;
        found = true;
    }
};

}  // namespace

bool MeshSweep::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& from,
                         const Vector3& to, float r, Contact& out) {
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    if (len < 1e-12f) return false;
    n /= len;
    Vector3 d = to - from;
    float start = glm::dot(from - a, n), speed = glm::dot(d, n);
    if (start < 0) return false;  // behind the triangle: mesh colliders are one-sided, as for rays
    if (start < r && glm::length(ClosestOnTriangle(from, a, b, c) - from) < r)
        return false;  // touching at the start

    const float side = 1;
    if (start > r) {
        if (speed >= 0) return false;  // moving away from the plane, never reaching it
        float t = (r - start) / speed;
        if (t > 1) return false;
        Vector3 touch = from + d * t - n * (side * r);
        if (InsideTriangle(touch, a, b, c, n)) {
            out = {t, touch, n * side, -1};
            return true;
        }
    }
    // Otherwise the sphere first meets an edge or a corner.
    float best = 2, t;
    Vector3 point{0};
    const Vector3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const Vector3 &v0 = corners[i], &v1 = corners[(i + 1) % 3];
        if (HitPoint(from, d, v0, r, t) && t < best) {
            best = t;
            point = v0;
        }
        if (HitEdge(from, d, v0, v1, r, t) && t < best) {
            best = t;
            Vector3 e = v1 - v0;
            point = v0 + e * (glm::dot(from + d * t - v0, e) / glm::dot(e, e));
        }
    }
    if (best > 1) return false;
    Vector3 center = from + d * best;
    float gap = glm::length(center - point);
    out = {best, point, gap > 1e-9f ? (center - point) / gap : n * side, -1};
    return true;
}

bool MeshSweep::Sweep(const btCollisionObject& object, const Vector3& from, const Vector3& to, float radius,
                      Contact& out) {
    auto* mesh = dynamic_cast<const btBvhTriangleMeshShape*>(object.getCollisionShape());
    if (!mesh) return false;
    TriangleTree::EnsureBuilt(mesh);
    const btTransform& pose = object.getWorldTransform();
    btTransform inverse = pose.inverse();
    Vector3 localFrom = FromBt(inverse * ToBt(from)), localTo = FromBt(inverse * ToBt(to));
    // Walk the way in short legs and stop at the first leg that touches anything: the triangles
    // beyond the first contact are never looked at.
    float length = glm::length(localTo - localFrom);
    int legs = std::clamp(int(std::ceil(length / std::max(radius, 0.15f))), 1, 128);
    btVector3 extent(radius, radius, radius);
    Collector collect;
    collect.radius = radius;
    for (int leg = 0; leg < legs && !collect.found; ++leg) {
        float f0 = float(leg) / legs, f1 = float(leg + 1) / legs;
        collect.from = localFrom + (localTo - localFrom) * f0;
        collect.to = localFrom + (localTo - localFrom) * f1;
        const_cast<btBvhTriangleMeshShape*>(mesh)->performConvexcast(&collect, ToBt(collect.from),
                                                                     ToBt(collect.to), -extent, extent);
        if (collect.found) collect.best.fraction = f0 + collect.best.fraction * (f1 - f0);
    }
    if (!collect.found) return false;
    out = collect.best;
    out.point = FromBt(pose * ToBt(out.point));
    out.normal = FromBt(pose.getBasis() * ToBt(out.normal));
    return true;
}

}  // namespace engine::detail
