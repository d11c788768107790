/*
 * Supplies Bullet shapes for a mesh: triangles or a hull for the collider itself, and a hull for
 * moving bodies. BuildShape picks the shape set for the mesh and scale and records what it was
 * built from. BuildDynamicShape and DescribeTriangleHit read that same set, so they give nothing
 * until BuildShape has run.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/MeshShapes.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace engine {
namespace {

// Weights of a, b and c that add up to p; they sum to 1, and the midpoint of a and b gives 0.5,
// 0.5, 0.
Vector3 Barycentric(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float denom = d00 * d11 - d01 * d01;
    // A triangle without area has no unique weights, so the first corner takes it all.
    if (std::abs(denom) < 1e-20f) return {1, 0, 0};
    float v = (d11 * d20 - d01 * d21) / denom;
    float w = (d00 * d21 - d01 * d20) / denom;
    return {1 - v - w, v, w};
}

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::OnEnable() {
    // Done before the base class adds the collider, so the world already finds the mesh in place.
    if (!sharedMesh)
        if (auto* filter = GetComponent<MeshFilter>()) sharedMesh = filter->mesh;
    Collider::OnEnable();
}

void MeshCollider::PrepareForRays() {
    // A local copy: preparing early leaves sharedMesh as it was.
    std::shared_ptr<Mesh> mesh = sharedMesh;
    if (!mesh)
        if (auto* filter = GetComponent<MeshFilter>()) mesh = filter->mesh;
    if (!mesh || convex) return;
    std::shared_ptr<detail::MeshShapes> shapes = detail::MeshShapes::For(mesh, transform().lossyScale());
    if (!shapes->empty()) shapes->PrepareTriangles();
}

bool MeshCollider::ShapeOutdated() const {
    return sharedMesh != builtMesh_ || convex != builtConvex_ ||
           (sharedMesh && sharedMesh->version() != builtVersion_);
}

std::shared_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) {
    builtMesh_ = sharedMesh;
    builtConvex_ = convex;
    builtVersion_ = sharedMesh ? sharedMesh->version() : 0;
    shapes_ = sharedMesh ? detail::MeshShapes::For(sharedMesh, scale) : nullptr;
    if (!shapes_ || shapes_->empty()) return nullptr;
    return convex ? shapes_->QueryHull() : shapes_->Triangles();
}

std::shared_ptr<btCollisionShape> MeshCollider::BuildDynamicShape(const Vector3&) {
    if (!shapes_ || shapes_->empty()) return nullptr;
    return shapes_->BodyHull();
}

void MeshCollider::DescribeTriangleHit(int triangle, const Vector3& localPoint, RaycastHit& hit) const {
    // Hull hits carry no texture coordinates, and an index outside the triangle table leaves the
    // hit untouched.
    if (builtConvex_ || !shapes_ || triangle < 0 || size_t(triangle) >= shapes_->triangleSource.size())
        return;
    const std::vector<float>& v = shapes_->vertices;
    const std::vector<Vector2>& uvs = shapes_->uvs;
    const int* tri = &shapes_->indices[size_t(triangle) * 3];
    auto at = [&](int i) { return Vector3(v[i * 3], v[i * 3 + 1], v[i * 3 + 2]); };
    Vector3 bary = Barycentric(localPoint, at(tri[0]), at(tri[1]), at(tri[2]));
    hit.barycentricCoordinate = bary;
    hit.textureCoord = uvs[tri[0]] * bary.x + uvs[tri[1]] * bary.y + uvs[tri[2]] * bary.z;
    // The index counts triangles of the built shape; triangleSource maps it to the number reported
    // to callers.
    hit.triangleIndex = shapes_->triangleSource[triangle];
}

}  // namespace engine
