#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace engine {

class Mesh;

// A collider shaped like a mesh: its triangles, or their convex hull when `convex` is set. With
// no sharedMesh it takes the mesh of the object's MeshFilter when it is enabled. Edits to the mesh
// that bump its version are picked up. The triangle form is one-sided for rays and sphere casts (a
// surface seen from behind is not hit) and is the only form that reports texture coordinates;
// moving rigid bodies collide with the hull either way.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;

    void OnEnable() override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    std::unique_ptr<btCollisionShape> BuildDynamicShape(const Vector3& scale) override;
    bool ShapeOutdated() const override;
    void DescribeTriangleHit(int triangle, const Vector3& localPoint, RaycastHit& hit) const override;

private:
    void CopyTriangles();
    std::unique_ptr<btCollisionShape> BuildHull(const Vector3& scale, float margin) const;

    std::shared_ptr<Mesh> builtMesh_;
    uint64_t builtVersion_ = 0;
    bool builtConvex_ = false;
    // Triangles Bullet can use (finite, in range); triangleSource_ maps them to the mesh's own.
    std::vector<float> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<int> indices_;
    std::vector<int> triangleSource_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
};

}  // namespace engine
