#include "platform/physics/detail/TriangleTree.h"

#include "platform/BackgroundThread.h"

namespace engine::detail {
namespace {

// Trees asked for ahead are built one after another, in the order they were asked for.
BackgroundThread& TreeBuilder() {
    static BackgroundThread builder;
    return builder;
}

// Every triangle mesh shape of the engine is a TriangleTree.
TriangleTree* AsTree(const btCollisionShape* shape) {
    if (!shape || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
    return const_cast<TriangleTree*>(static_cast<const TriangleTree*>(shape));
}

}  // namespace

TriangleTree::TriangleTree(btStridingMeshInterface* triangles)
    : btBvhTriangleMeshShape(triangles, true, false) {}

void TriangleTree::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
    EnsureBuilt(this);
    btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
}

void TriangleTree::Build() {
    std::call_once(built_, [this] { buildOptimizedBvh(); });
}

void TriangleTree::EnsureBuilt(const btCollisionShape* shape) {
    if (TriangleTree* tree = AsTree(shape)) tree->Build();
}

void TriangleTree::BuildSoon(const std::shared_ptr<btCollisionShape>& shape) {
    if (!AsTree(shape.get())) return;
    // The job keeps the shape: one whose owners went meanwhile is freed there, after its build.
    TreeBuilder().Post([shape] { AsTree(shape.get())->Build(); });
}

}  // namespace engine::detail
