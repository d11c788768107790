#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

// A sliding on/off switch: the knob slides from one end to the other, then the state flips.
class ToggleController : public engine::Component {
  public:
    // One progress for every toggle: two slides at once share it.
    static inline float t = 0;

    bool isOn = false;
    std::shared_ptr<engine::Sprite> toggleOnBGImage, toggleOffBGImage;
    engine::Image* toggleBgImage = nullptr;
    engine::RectTransform* toggle = nullptr;
    engine::RectTransform* handle = nullptr;
    float handleSize = 0;
    float onPosX = 0, offPosX = 0;
    float handleOffset = 0;  // kept with the scene; no logic reads it
    float speed = 1;
    bool switching = false;

    void Update() override;

    void SetupToggle();
    void Switching() { switching = true; }
    void Toggle(bool toggleStatus);
    engine::Vector3 SmoothMove(engine::RectTransform* toggleHandle, float startPosX, float endPosX);
    void StopSwitching();
    engine::Color SmoothColor(engine::Color startCol, engine::Color endCol);
    void Transparency(engine::GameObject* alphaObj, float startAlpha, float endAlpha);
    void DoYourStaff() {}

    // The knob ends once the toggle and knob widths are known.
    void MeasureEnds();

  private:
    engine::Routine Setup();
    void ShowBackground(bool on);
    void PlaceHandle(float x);
};
