#pragma once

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

    // Builds the tree of shape when it is a triangle mesh without one yet.
    static void EnsureBuilt(const btCollisionShape* shape);
};

}  // namespace engine::detail
