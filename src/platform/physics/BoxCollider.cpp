#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/detail/BulletMath.h"

namespace engine {

std::shared_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) {
    builtCenter_ = center;
    builtSize_ = size;
    // A flat box is a common move area; Bullet needs some thickness to cast against it.
    Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, Vector3(1e-4f));
    return std::make_unique<btBoxShape>(detail::ToBt(half));
}

}  // namespace engine
