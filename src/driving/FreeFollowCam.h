#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Transform;
}

// A camera that travels with its target at a fixed world offset and looks the same way all along.
class FreeFollowCam : public engine::Component {
  public:
    bool useLerp = true;
    engine::Transform* followingObj = nullptr;
    float followSpeed = 5;
    engine::Vector3 followDistance{0};
    float rotationSpeed = 5;
    engine::Vector3 followAngle{0};  // Euler degrees, world

    void SetObject(engine::Transform* target);
    void SetObject(engine::Transform* target, engine::Vector3 angle, engine::Vector3 distance, float speed,
                   float rotSpeed, bool lerp);

    void LateUpdate() override;
};
