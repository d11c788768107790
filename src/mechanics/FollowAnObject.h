#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

class CamMove;

namespace engine {
class Transform;
}

// On the main camera beside CamMove: while a target is set and the finger is down, the camera
// trails the target at a fixed offset and angle, kept inside per-axis limits. CamMove rests while
// it follows.
class FollowAnObject : public engine::Component {
  public:
    bool useLerp = false;  // a share of the way per frame instead of a fixed speed
    float followSpeed = 5;
    engine::Transform* followingObj = nullptr;
    engine::Vector3 followDistance{0};  // offset from the followed object
    float rotationSpeed = 5;
    engine::Vector3 followAngle{0};                      // Euler angles of the camera while following
    engine::Vector2 minMaxX{0}, minMaxY{0}, minMaxZ{0};  // lowest and highest camera coordinate
    bool isCamPlaced = false;
    CamMove* camMove = nullptr;

    void Awake() override;
    void Update() override;

    // Starts following: glides the camera to its first follow point, with CamMove switched off.
    void Activate(engine::Transform* target, const engine::Vector3& distance, const engine::Vector3& angle,
                  const engine::Vector2& xLimits, const engine::Vector2& yLimits,
                  const engine::Vector2& zLimits);
    void SetObj(engine::Transform* target, const engine::Vector3& distance, const engine::Vector3& angle,
                const engine::Vector2& xLimits, const engine::Vector2& yLimits,
                const engine::Vector2& zLimits);
    // Stops following and hands the camera back to CamMove.
    void Deactivate();

  private:
    // One step from p towards the target plus the offset, clamped into the limits.
    engine::Vector3 FollowStep(const engine::Vector3& p) const;
    engine::Routine PlaceCamera(engine::Vector3 point);
    void TurnTowardsAngle();
    void StopPlacing();

    engine::RoutineHandle placing_;
};
