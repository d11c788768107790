#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace content {

// Plays the tutorial gesture whose animator parameter is on ("TapTap", "TapAndHold", "Swipe",
// "SwipeUp"): a hand and a ripple under the fingertip, looping on real time. Nothing shows while
// every parameter is off, the caption neither: it would outstay its stage.
class GestureHand : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    engine::RectTransform* hand = nullptr;
    engine::Image* ripple = nullptr;
    engine::GameObject* caption = nullptr;
    engine::Vector2 home{0, 0};

    void Update() override;

  private:
    std::string ActiveGesture() const;
    void Pose(const std::string& gesture, float t);
    void Ripple(float scale, float alpha);

    std::string playing_;
    float clock_ = 0;
};

}  // namespace content
