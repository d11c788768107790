#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace engine {

class Mesh;
namespace detail {
class MeshShapes;
}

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
    // Starts building the collision tree of the mesh at the object's present scale in the
    // background, for a mesh that rays will reach soon; results are the same either way.
    void PrepareForRays();

  protected:
    std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    std::shared_ptr<btCollisionShape> BuildDynamicShape(const Vector3& scale) override;
    bool ShapeOutdated() const override;
    void DescribeTriangleHit(int triangle, const Vector3& localPoint, RaycastHit& hit) const override;

  private:
    std::shared_ptr<Mesh> builtMesh_;
    uint64_t builtVersion_ = 0;
    bool builtConvex_ = false;
    std::shared_ptr<detail::MeshShapes> shapes_;
};

}  // namespace engine
