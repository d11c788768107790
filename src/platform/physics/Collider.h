#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/render/Mesh.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;
namespace detail {
struct ColliderState;
}

// Base of every collider. A collider takes part in the physics world while it is enabled on an
// active object: queries see it, and it is solid for rigid bodies unless it is a trigger. It
// belongs to the nearest rigid body on its own object or above it, else it is static. Settings
// may change at any time; the world picks them up before the next query or step.
class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty while the collider is not in the physics world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The shape in the collider's own frame with the object's scale applied; null when there is
    // nothing to collide with (a mesh without triangles). Shapes may be shared between colliders.
    virtual std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    // A convex stand-in for moving bodies, which cannot collide with concave shapes.
    virtual std::shared_ptr<btCollisionShape> BuildDynamicShape(const Vector3& scale);
    // Offset of the shape from the object's origin, in the object's unscaled local frame.
    virtual Vector3 ShapeOffset(const Vector3& scale) const { return Vector3(0); }
    // True when a setting that shapes the collider changed since the last build.
    virtual bool ShapeOutdated() const = 0;
    // Fills the texture coordinate of a hit on triangle `triangle` at `localPoint` (object space).
    virtual void DescribeTriangleHit(int triangle, const Vector3& localPoint, RaycastHit& hit) const {}

  private:
    friend class PhysicsWorld;
    std::unique_ptr<detail::ColliderState> state_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
