#pragma once

#include "platform/Component.h"

enum class HapticType { off = 0, shot = 1, constant = 2, increasing = 3, decreasing = 4 };

// Turns the held finger into haptic pulses by the pattern the running mechanic selects.
class HapticManager : public engine::Component {
  public:
    static HapticManager* instance;

    HapticType hapticType = HapticType::off;
    float Timer = 0;          // game time of the next pulse
    float NextDetection = 0;  // seconds between pulses

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // False for the patterns that send nothing while the finger is held.
    bool AdvanceInterval();
};
