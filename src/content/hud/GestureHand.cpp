/*
 * Polls the animator's flags each frame and turns the gesture found into a looping pose. Update
 * restarts the clock when the gesture changes, shows or hides the parts, then hands the running
 * time to Pose. Pose works out position and press strength from that time alone, so no motion
 * state is carried between frames.
 */
#include "content/hud/GestureHand.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Vector2;

namespace content {
namespace {

constexpr float kPi = 3.14159265f;

// 1 at the centre of a press, falling to 0 `width` seconds either side.
float Bump(float t, float centre, float width) {
    return std::max(0.0f, 1 - std::abs(t - centre) / width);
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

std::string GestureHand::ActiveGesture() const {
    if (!animator) return {};
    // The list order is the priority when several flags are on.
    for (const char* gesture : {"TapTap", "TapAndHold", "Swipe", "SwipeUp"})
        if (animator->GetBool(gesture)) return gesture;
    return {};
}

void GestureHand::Update() {
    std::string gesture = ActiveGesture();
    if (gesture != playing_) {
        playing_ = gesture;
        clock_ = 0;
    }
    bool visible = !gesture.empty();
    if (hand) hand->gameObject()->SetActive(visible);
    if (ripple) ripple->gameObject()->SetActive(visible);
    if (caption) caption->SetActive(visible);
    if (!visible || !hand) return;
    clock_ += engine::Time::unscaledDeltaTime();
    Pose(gesture, clock_);
}

void GestureHand::Ripple(float scale, float alpha) {
    if (!ripple) return;
    ripple->transform().SetLocalScale({scale, scale, 1});
    ripple->SetAlpha(alpha);
}

void GestureHand::Pose(const std::string& gesture, float clock) {
    Vector2 at = home;
    float press = 0;
    if (gesture == "TapTap") {
        float t = std::fmod(clock, 1.3f);
        press = std::max(Bump(t, 0.2f, 0.1f), Bump(t, 0.5f, 0.1f));
        // The second tap restarts the ripple at 0.5 s, when the first has faded to 1 - 0.3 / 0.4 =
        // 0.25.
        float age = t < 0.5f ? t - 0.2f : t - 0.5f;
        Ripple(0.5f + std::max(age, 0.0f) * 2.5f, age >= 0 && age < 0.4f ? 1 - age / 0.4f : 0);
    } else if (gesture == "TapAndHold") {
        float t = std::fmod(clock, 1.8f);
        // Rises from 0.15 to 0.3 s, holds until 1.35 s and is back at 0 by 1.5 s.
        press = std::clamp((t - 0.15f) / 0.15f, 0.0f, 1.0f) * std::clamp((1.5f - t) / 0.15f, 0.0f, 1.0f);
        Ripple(0.5f + std::clamp(t - 0.3f, 0.0f, 1.2f) * 0.6f, press * 0.9f);
    } else if (gesture == "Swipe") {
        at.x += 260 * std::sin(clock * 2 * kPi / 1.6f);
        press = 1;
        Ripple(0.6f, 0.5f);
    } else {
        // The hand climbs 480 in the first 1.12 s, lifts at 1.19 s, and jumps back down at 1.4 s.
        float t = std::fmod(clock, 1.4f) / 1.4f;
        at.y += -240 + 480 * Smooth(std::min(t / 0.8f, 1.0f));
        press = t < 0.85f ? 1 : 0;
        Ripple(0.6f, press * 0.5f);
    }
    if (ripple) ripple->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at + Vector2{-16, 80});
    hand->SetAnchoredPosition(at);
    float scale = 1 - 0.14f * press;
    hand->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace content
