#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

class LaserTrack;

namespace engine {
class Transform;
}

// On a laser stage: hands the main camera to its LaserTrack while the stage is shown, with the
// offset of the chosen preset (a later preset wins) or the scene's own FollowDistance.
class LaserFollow : public engine::Component {
  public:
    engine::Transform* FollowingObject = nullptr;
    LaserTrack* lasertrack = nullptr;
    engine::Vector3 FollowDistance{0};
    bool front = false;
    bool right = false;
    bool special = false;

    void OnEnable() override;
    void OnDisable() override;

    void SetFollowingObject(engine::Transform* target);

  private:
    void ApplyPresets();
    void HandCameraOver();
};
