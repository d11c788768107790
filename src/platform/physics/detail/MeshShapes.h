#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/MathTypes.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace engine {
class Mesh;
}

namespace engine::detail {

// One version of a mesh at one scale as Bullet takes it: the triangles it can use (finite, in
// range; triangleSource maps them to the mesh's own) and the shapes made from them, each made on
// first use. Colliders of the same mesh share one, and it outlives them while the mesh lives:
// building a BVH or a hull is the dear part of loading a scene full of cars. Bullet shapes may sit
// in any number of collision objects.
class MeshShapes {
  public:
    MeshShapes(const Mesh& mesh, const Vector3& scale);
    ~MeshShapes();

    // The shapes for `mesh` now at `scale`, shared with every collider asking the same.
    static std::shared_ptr<MeshShapes> For(const std::shared_ptr<Mesh>& mesh, const Vector3& scale);

    bool empty() const { return indices.empty(); }
    // Null when there is nothing to collide with. They keep these MeshShapes alive.
    std::shared_ptr<btCollisionShape> Triangles();
    // Has the triangles' tree built in the background.
    void PrepareTriangles();
    std::shared_ptr<btCollisionShape> QueryHull();
    std::shared_ptr<btCollisionShape> BodyHull();

    std::vector<float> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::vector<int> triangleSource;

  private:
    std::unique_ptr<btCollisionShape> BuildHull(float margin) const;
    std::shared_ptr<btCollisionShape> Share(const std::unique_ptr<btCollisionShape>& shape);

    std::weak_ptr<MeshShapes> self_;
    Vector3 scale_;
    std::unique_ptr<btTriangleIndexVertexArray> interface_;
    std::unique_ptr<btCollisionShape> triangles_, queryHull_, bodyHull_;
    bool trianglesBuilt_ = false, queryHullBuilt_ = false, bodyHullBuilt_ = false;
};

}  // namespace engine::detail
