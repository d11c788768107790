#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

class CamMove;

namespace engine {
class Transform;
}

// On the main camera: flies it to a close view of a target, then follows the target while the
// finger is held. The camera rig is suspended for as long as the tracker has the camera.
class LaserTrack : public engine::Component {
  public:
    engine::Transform* FollowingObject = nullptr;
    CamMove* camMove = nullptr;
    bool useLerp = false;
    float followSpeed = 5;
    engine::Vector3 followDistance{0};
    float rotationSpeed = 5;
    bool isCamPlaced = false;

    // The camera's own tracker, or null.
    static LaserTrack* OfMainCamera();

    void Awake() override;
    void Update() override;

    void Activate(engine::Transform* target, const engine::Vector3& FollowDist);
    void Deactivate();

  private:
    engine::Routine PlaceCamera();
    // One step toward target + offset, turning toward the target.
    void StepToward(const engine::Vector3& goal);

    engine::RoutineHandle placing_{};
};
