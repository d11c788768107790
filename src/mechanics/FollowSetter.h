#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Mathf.h"

class FollowAnObject;

namespace engine {
class Transform;
}

// On a stage object: while it is switched on, the main camera follows it whenever the finger is
// down, from the pose `camPos` shows.
class FollowSetter : public engine::Component {
  public:
    engine::Transform* camPos = nullptr;  // the wanted camera pose next to this object
    // Camera coordinate limits per axis; unlimited unless the level sets them.
    engine::Vector2 xPosLimitsOnCam{-engine::Mathf::Infinity, engine::Mathf::Infinity};
    engine::Vector2 yPosLimitsOnCam{-engine::Mathf::Infinity, engine::Mathf::Infinity};
    engine::Vector2 zPosLimitsOnCam{-engine::Mathf::Infinity, engine::Mathf::Infinity};
    FollowAnObject* follower = nullptr;  // the main camera's, found when switched on

    void OnEnable() override;
    void OnDisable() override;
};
