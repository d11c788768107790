#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Glides the main camera to a target pose: position at a fixed speed, rotation by a blend each
// frame. `ready` follows the position only.
class CamMove : public engine::Component {
  public:
    static CamMove* instance;

    engine::GameObject* cube = nullptr;  // kept on the view axis during grind and paint stages
    bool startpos = false;               // take the camera's own pose as the first target
    bool ready = false;
    float grindPaintDis = 0;
    float speed_pos = 0;  // units per second
    float speed_rot = 0;  // blend rate per second
    engine::Vector3 pos{0};
    engine::Quaternion rot{1, 0, 0, 0};
    bool isActive = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetCameraTransform(const engine::Vector3& position, const engine::Quaternion& rotation,
                            float posSpeed, float rotSpeed);
    void SetCameraTransform(const engine::Transform& target, float posSpeed, float rotSpeed);
    void AktivateSwitch(bool fact) { isActive = fact; }

  private:
    void SetTarget(const engine::Vector3& position, const engine::Quaternion& rotation, float posSpeed,
                   float rotSpeed);
    // Places the cube for the stage about to start; the distance it used, or a negative value when
    // it placed nothing.
    float PlaceCube(const engine::Vector3& fallbackPoint);
};
