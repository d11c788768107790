#pragma once

#include <memory>
#include <mutex>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

namespace engine::detail {

// A triangle mesh shape whose tree is built the first time something looks at its triangles: a
// level holds dozens of mesh colliders that no ray and no body ever reaches. Contacts and overlap
// tests reach the triangles through processAllTriangles, which builds the tree itself; ray and
// sweep code that calls Bullet's fast paths directly calls EnsureBuilt first.
class TriangleTree : public btBvhTriangleMeshShape {
  public:
    explicit TriangleTree(btStridingMeshInterface* triangles);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

    // Builds the tree of shape when it is a triangle mesh without one yet; waits when the
    // background builder is at it.
    static void EnsureBuilt(const btCollisionShape* shape);
    // Has the tree built on a background thread: for a mesh that rays will reach soon, so that the
    // first one does not wait for it. The builder keeps the shape alive until then.
    static void BuildSoon(const std::shared_ptr<btCollisionShape>& shape);

  private:
    void Build();

    std::once_flag built_;
};

}  // namespace engine::detail
