#include "platform/physics/detail/TriangleTree.h"

namespace engine::detail {

TriangleTree::TriangleTree(btStridingMeshInterface* triangles)
    : btBvhTriangleMeshShape(triangles, true, false) {}

void TriangleTree::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
    EnsureBuilt(this);
    btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
}

void TriangleTree::EnsureBuilt(const btCollisionShape* shape) {
    if (!shape || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return;
    // Every triangle mesh shape of the engine is one of these, and only these start without a tree.
    auto* mesh = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(shape));
    if (!mesh->getOptimizedBvh()) mesh->buildOptimizedBvh();
}

}  // namespace engine::detail
