#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local frame.
class BoxCollider : public Collider {
  public:
    Vector3 center{0};
    Vector3 size{1};

  protected:
    std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset(const Vector3& scale) const override { return builtCenter_ * scale; }
    bool ShapeOutdated() const override { return center != builtCenter_ || size != builtSize_; }

  private:
    Vector3 builtCenter_{0};
    Vector3 builtSize_{-1};
};

}  // namespace engine
