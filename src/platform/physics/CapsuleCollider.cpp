/*
 * Turns the capsule's settings and the object's scale into a Bullet capsule, keeping a copy of the
 * settings used so that ShapeOutdated can tell when a rebuild is due.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

std::shared_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) {
    builtCenter_ = center;
    builtRadius_ = radius;
    builtHeight_ = height;
    builtDirection_ = direction;
    int axis = std::clamp(direction, 0, 2);
    Vector3 s = glm::abs(scale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(std::abs(radius) * across, 1e-4f);
    // Bullet's height leaves out the caps: radius 0.5 and height 2 give 1.
    float straight = std::max(std::abs(height) * s[axis] - 2 * r, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace engine
