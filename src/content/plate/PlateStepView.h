#pragma once

#include "platform/Component.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace content {

// The hub's screen through the plate step: the keypad fades in once the car stands on its spot,
// the camera's view narrows onto the plate as it flies there, and the car card makes room when
// the offers open.
class PlateStepView : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.35f;
    static constexpr float kZoomTime = 0.5f;

    engine::CanvasGroup* keypad = nullptr;
    engine::GameObject* carCard = nullptr;
    engine::Camera* camera = nullptr;
    float plateFieldOfView = 8;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void CarArrived();
    void OffersOpened();
};

}  // namespace content
