#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

class LaserTrack;

namespace engine {
class Transform;
}

// Hands the main camera's LaserTrack to a stage while the stage is shown, following an object at
// the offset of the chosen preset (a later preset wins) or the scene's own FollowDistance.
class LaserTrackFollow : public engine::Component {
  public:
    engine::Transform* FollowingObject = nullptr;
    LaserTrack* lasertrack = nullptr;
    engine::Vector3 FollowDistance{0};
    bool front = false;
    bool right = false;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    LaserTrackFollow(const engine::Vector3& frontOffset, const engine::Vector3& rightOffset);

    void Follow(engine::Transform* target);
    virtual void ApplyPresets();

  private:
    void HandCameraOver();

    engine::Vector3 frontOffset_;
    engine::Vector3 rightOffset_;
};
