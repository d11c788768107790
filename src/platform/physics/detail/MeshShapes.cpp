/*
 * Turns a mesh into Bullet collision shapes and keeps them for reuse, keyed by mesh address,
 * version and scale. For asks the registry first and on a miss copies the usable triangles, sets
 * the self reference and stores the result. The triangle shape and the two hulls are then built
 * from that copy on first request. Each is handed out as a pointer that shares ownership of the
 * whole MeshShapes, since the shapes read its arrays.
 */
#include "platform/physics/detail/MeshShapes.h"

#include <map>
#include <tuple>
#include <vector>

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/TriangleTree.h"
#include "platform/render/Mesh.h"

namespace engine::detail {
namespace {

// Bullet's own advice for hulls: a few hundred points at most.
constexpr int kMaxHullPoints = 255;
constexpr float kQueryHullMargin = 0.001f;
constexpr float kBodyHullMargin = 0.01f;

// The mesh is held weakly, so an entry never keeps a mesh alive, while the shapes are held
// strongly until a sweep or an overwrite drops them.
struct Kept {
    std::weak_ptr<Mesh> mesh;
    std::shared_ptr<MeshShapes> shapes;
};
using Key = std::tuple<const Mesh*, uint64_t, float, float, float>;

// Shapes stay as long as their mesh version does, so a scene built again from kept meshes (the
// cars) finds its shapes ready. Entries of meshes gone or changed are swept out as the map grows.
class Registry {
  public:
    std::shared_ptr<MeshShapes> Find(const Key& key, const std::shared_ptr<Mesh>& mesh) {
        auto it = kept_.find(key);
        // A new mesh can be allocated at the address of a dead one and match its key. Comparing
        // the locked pointer rejects such an entry, as a dead mesh locks to null.
        if (it == kept_.end() || it->second.mesh.lock() != mesh) return nullptr;
        return it->second.shapes;
    }
    void Keep(const Key& key, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<MeshShapes>& shapes) {
        kept_[key] = {mesh, shapes};
        if (kept_.size() < sweepAt_) return;
        for (auto it = kept_.begin(); it != kept_.end();) {
            std::shared_ptr<Mesh> alive = it->second.mesh.lock();
            // Erasing only drops the registry's reference; shapes still held by a collider live
            // on.
            it = !alive || alive->version() != std::get<1>(it->first) ? kept_.erase(it) : std::next(it);
        }
        // The next sweep waits for 256 entries beyond the survivors: if 100 remain, it comes at
        // 356. A map full of live entries is thus not walked on every insertion.
        sweepAt_ = kept_.size() + kSweepEvery;
    }

  private:
    static constexpr size_t kSweepEvery = 256;
    std::map<Key, Kept> kept_;
    size_t sweepAt_ = kSweepEvery;
};

Registry& Shapes() {
    static Registry registry;
    return registry;
}

}  // namespace

MeshShapes::MeshShapes(const Mesh& mesh, const Vector3& scale) : scale_(scale) {
    // All positions are copied, unusable ones too, so the mesh's indices stay valid here. They are
    // left unscaled; each shape applies the scale itself.
    vertices.reserve(mesh.positions.size() * 3);
    for (const Vector3& p : mesh.positions) {
        vertices.push_back(p.x);
        vertices.push_back(p.y);
        vertices.push_back(p.z);
    }
    uvs = mesh.uvs;
    // Missing coordinates become zero and surplus ones are cut, so every vertex index has a uv.
    uvs.resize(mesh.positions.size(), Vector2(0));
    // Each corner is shared by several triangles: look at it once.
    const size_t n = mesh.positions.size();
    std::vector<char> usable(n);
    for (size_t i = 0; i < n; ++i) usable[i] = Finite(mesh.positions[i]);
    // The range test must come first, as it guards the lookup in usable.
    auto fine = [&](uint32_t i) { return i < n && usable[i]; };
    indices.reserve(mesh.indices.size());
    triangleSource.reserve(mesh.indices.size() / 3);
    // An incomplete triangle at the end is ignored: 7 indices give two triangles.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (!fine(a) || !fine(b) || !fine(c)) continue;
        indices.push_back(int(a));
        indices.push_back(int(b));
        indices.push_back(int(c));
        // With triangle 1 of three dropped, this holds 0 and 2, so Bullet's triangle 1 leads back
        // to the mesh's triangle 2.
        triangleSource.push_back(int(t / 3));
    }
}

MeshShapes::~MeshShapes() = default;

std::shared_ptr<MeshShapes> MeshShapes::For(const std::shared_ptr<Mesh>& mesh, const Vector3& scale) {
    const Key key{mesh.get(), mesh->version(), scale.x, scale.y, scale.z};
    if (auto found = Shapes().Find(key, mesh)) return found;
    auto shapes = std::make_shared<MeshShapes>(*mesh, scale);
    // Share locks this to tie a shape to its owner, so it must be set before any shape is asked
    // for.
    shapes->self_ = shapes;
    Shapes().Keep(key, mesh, shapes);
    return shapes;
}

std::shared_ptr<btCollisionShape> MeshShapes::Share(const std::unique_ptr<btCollisionShape>& shape) {
    if (!shape) return nullptr;
    // The aliasing constructor points at the shape but counts references on the MeshShapes, so the
    // arrays Bullet reads cannot go before the shape does.
    return std::shared_ptr<btCollisionShape>(self_.lock(), shape.get());
}

std::shared_ptr<btCollisionShape> MeshShapes::Triangles() {
    if (!trianglesBuilt_ && !empty()) {
        btIndexedMesh part;
        part.m_numTriangles = int(indices.size() / 3);
        // Bullet keeps these pointers and does not copy the data: indices and vertices must not be
        // resized once the shape exists.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = int(vertices.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(float);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        interface_ = std::make_unique<btTriangleIndexVertexArray>();
        interface_->addIndexedMesh(part, PHY_INTEGER);
        // Scaling the interface rather than the shape keeps Bullet's fast BVH ray path.
        interface_->setScaling(ToBt(scale_));
        // The box of the scaled corners used, which Bullet would otherwise find with six walks
        // over every triangle.
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        const btVector3 scaling = ToBt(scale_);
        // Going through the indices leaves out vertices of dropped triangles, whose values may not
        // be finite.
        for (int index : indices) {
            const btVector3 p = btVector3(vertices[size_t(index) * 3], vertices[size_t(index) * 3 + 1],
                                          vertices[size_t(index) * 3 + 2]) *
                                scaling;
            // Scaling comes before the comparison, so a negative scale still gives lo below hi: 1
            // and 2 scaled by -1 give -2 and -1.
            lo.setMin(p);
            hi.setMax(p);
        }
        interface_->setPremadeAabb(lo, hi);
        triangles_ = std::make_unique<TriangleTree>(interface_.get());
    }
    trianglesBuilt_ = true;
    return Share(triangles_);
}

void MeshShapes::PrepareTriangles() {
    if (std::shared_ptr<btCollisionShape> triangles = Triangles()) TriangleTree::BuildSoon(triangles);
}

std::shared_ptr<btCollisionShape> MeshShapes::QueryHull() {
    if (!queryHullBuilt_ && !empty()) queryHull_ = BuildHull(kQueryHullMargin);
    // Set even when no hull came out, so a mesh without one is not computed again on each call.
    queryHullBuilt_ = true;
    return Share(queryHull_);
}

std::shared_ptr<btCollisionShape> MeshShapes::BodyHull() {
    if (!bodyHullBuilt_ && !empty()) bodyHull_ = BuildHull(kBodyHullMargin);
    bodyHullBuilt_ = true;
    return Share(bodyHull_);
}

std::unique_ptr<btCollisionShape> MeshShapes::BuildHull(float margin) const {
    btConvexHullComputer hull;
    hull.compute(vertices.data(), 3 * sizeof(float), int(vertices.size() / 3), 0, 0);
    if (hull.vertices.size() < 1) return nullptr;
    auto shape = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box update, which would otherwise run for each point;
    // recalcLocalAabb does it once afterwards.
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
    // The hull was computed from unscaled vertices, so the scale is applied here, once.
    shape->setLocalScaling(ToBt(scale_));
    return shape;
}

}  // namespace engine::detail
