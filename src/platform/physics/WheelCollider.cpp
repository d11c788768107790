#include "platform/physics/WheelCollider.h"

#include "platform/Transform.h"

namespace engine {

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    if (posed_) {
        position = center_;
        rotation = rotation_;
        return;
    }
    // Not simulated yet: the tyre hangs at the end of its travel.
    const Transform& t = transform();
    position = t.position() - t.up() * suspensionDistance;
    rotation = t.rotation();
}

}  // namespace engine
