#include "platform/physics/MeshCollider.h"

#include <cmath>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace engine {
namespace {

// Bullet's own advice for hulls: a few hundred points at most.
constexpr int kMaxHullPoints = 255;
constexpr float kQueryHullMargin = 0.001f;
constexpr float kBodyHullMargin = 0.01f;

Vector3 Barycentric(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float denom = d00 * d11 - d01 * d01;
    if (std::abs(denom) < 1e-20f) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denom;
    float w = (d00 * d21 - d01 * d20) / denom;
    return {1 - v - w, v, w};
}

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::OnEnable() {
    if (!sharedMesh)
        if (auto* filter = GetComponent<MeshFilter>()) sharedMesh = filter->mesh;
    Collider::OnEnable();
}

bool MeshCollider::ShapeOutdated() const {
    return sharedMesh != builtMesh_ || convex != builtConvex_ || (sharedMesh && sharedMesh->version() != builtVersion_);
}

void MeshCollider::CopyTriangles() {
    vertices_.clear();
    uvs_.clear();
    indices_.clear();
    triangleSource_.clear();
    if (!sharedMesh) return;
    const Mesh& mesh = *sharedMesh;
    vertices_.reserve(mesh.positions.size() * 3);
    for (const Vector3& p : mesh.positions) {
        vertices_.push_back(p.x);
        vertices_.push_back(p.y);
        vertices_.push_back(p.z);
    }
    uvs_ = mesh.uvs;
    uvs_.resize(mesh.positions.size(), Vector2(0));
    size_t n = mesh.positions.size();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a >= n || b >= n || c >= n) continue;
        if (!detail::Finite(mesh.positions[a]) || !detail::Finite(mesh.positions[b]) ||
            !detail::Finite(mesh.positions[c]))
            continue;
        indices_.insert(indices_.end(), {int(a), int(b), int(c)});
        triangleSource_.push_back(int(t / 3));
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    builtMesh_ = sharedMesh;
    builtConvex_ = convex;
    builtVersion_ = sharedMesh ? sharedMesh->version() : 0;
    triangles_.reset();
    CopyTriangles();
    if (indices_.empty()) return nullptr;
    if (convex) return BuildHull(scale, kQueryHullMargin);

    btIndexedMesh part;
    part.m_numTriangles = int(indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(vertices_.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    triangles_ = std::make_unique<btTriangleIndexVertexArray>();
    triangles_->addIndexedMesh(part, PHY_INTEGER);
    // Scaling the interface rather than the shape keeps Bullet's fast BVH ray path.
    triangles_->setScaling(detail::ToBt(scale));
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true, true);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildDynamicShape(const Vector3& scale) {
    if (indices_.empty()) return nullptr;
    return BuildHull(scale, kBodyHullMargin);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildHull(const Vector3& scale, float margin) const {
    btConvexHullComputer hull;
    hull.compute(vertices_.data(), 3 * sizeof(float), int(vertices_.size() / 3), 0, 0);
    if (hull.vertices.size() < 1) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
    shape->recalcLocalAabb();
    if (shape->getNumPoints() > kMaxHullPoints) {
        btShapeHull reduced(shape.get());
        reduced.buildHull(0);
        auto small = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < reduced.numVertices(); ++i) small->addPoint(reduced.getVertexPointer()[i], false);
        small->recalcLocalAabb();
        shape = std::move(small);
    }
    shape->setMargin(margin);
    shape->setLocalScaling(detail::ToBt(scale));
    return shape;
}

void MeshCollider::DescribeTriangleHit(int triangle, const Vector3& localPoint, RaycastHit& hit) const {
    if (builtConvex_ || triangle < 0 || size_t(triangle) >= triangleSource_.size()) return;
    const int* tri = &indices_[size_t(triangle) * 3];
    auto at = [&](int i) { return Vector3(vertices_[i * 3], vertices_[i * 3 + 1], vertices_[i * 3 + 2]); };
    Vector3 bary = Barycentric(localPoint, at(tri[0]), at(tri[1]), at(tri[2]));
    hit.barycentricCoordinate = bary;
    hit.textureCoord = uvs_[tri[0]] * bary.x + uvs_[tri[1]] * bary.y + uvs_[tri[2]] * bary.z;
    hit.triangleIndex = triangleSource_[triangle];
}

}  // namespace engine
