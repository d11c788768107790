#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` is the whole length including both caps, along the local
// axis `direction` (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
  public:
    Vector3 center{0};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

  protected:
    std::shared_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;
    Vector3 ShapeOffset(const Vector3& scale) const override { return builtCenter_ * scale; }
    bool ShapeOutdated() const override {
        return center != builtCenter_ || radius != builtRadius_ || height != builtHeight_ ||
               direction != builtDirection_;
    }

  private:
    Vector3 builtCenter_{0};
    float builtRadius_ = -1, builtHeight_ = -1;
    int builtDirection_ = -1;
};

}  // namespace engine
