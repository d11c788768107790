#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Transform;
}

// Shakes the camera about where it stood when enabled, for as long as shakeDuration lasts.
class CameraShake : public engine::Component {
  public:
    static constexpr float kComboShake = 0.1f;

    engine::Transform* camTransform = nullptr;  // null: this object's own
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    void CamShake();
    engine::Vector3 originalPos() const { return originalPos_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Vector3 originalPos_{0};
};
