/*
 * Builds the Bullet sphere and records the settings used, which ShapeOutdated compares with the
 * current ones.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

std::shared_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) {
    builtCenter_ = center;
    builtRadius_ = radius;
    Vector3 s = glm::abs(scale);
    float r = std::abs(radius) * std::max({s.x, s.y, s.z});
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the lower bound keeps a zero radius or scale
    // from making an empty sphere.
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

}  // namespace engine
