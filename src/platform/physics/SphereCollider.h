#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A sphere around `center` (local frame); the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
  public:
    Vector3 center{0};
    float radius = 0.5f;

  protected:
    std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset(const Vector3& scale) const override { return builtCenter_ * scale; }
    bool ShapeOutdated() const override { return center != builtCenter_ || radius != builtRadius_; }

  private:
    Vector3 builtCenter_{0};
    float builtRadius_ = -1;
};

}  // namespace engine
