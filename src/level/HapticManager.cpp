/*
 * Sends one heavy pulse at the press for the shot pattern, and repeated pulses during a hold for
 * the three timed patterns.
 */
#include "level/HapticManager.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Time.h"

using engine::HapticPulse;
using engine::Input;

HapticManager* HapticManager::instance = nullptr;

void HapticManager::Awake() {
    instance = this;
}

void HapticManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HapticManager::Update() {
    if (Input::GetMouseButtonDown(0) && hapticType == HapticType::shot)
        engine::Services::Haptics().Pulse(HapticPulse::HeavyImpact);
    if (!Input::GetMouseButton(0) || !(Timer < engine::Time::time())) return;
    // The gap is updated before Timer is set from it, so a changed gap already applies to the next
    // wait.
    if (!AdvanceInterval()) return;
    engine::Services::Haptics().Pulse(HapticPulse::HeavyImpact);
    Timer = engine::Time::time() + NextDetection;
}

bool HapticManager::AdvanceInterval() {
    switch (hapticType) {
        case HapticType::decreasing:
            // The gap grows by a third up to 0.4 s: 0.15 becomes 0.2, while 0.36 would be 0.48 and
            // is capped.
            NextDetection = std::min(NextDetection * 4 / 3, 0.4f);
            return true;
        case HapticType::increasing:
            NextDetection = std::max(NextDetection * 0.75f, 0.1f);
            return true;
        case HapticType::constant:
            return true;
        case HapticType::off:
        case HapticType::shot:
            return false;
    }
    return false;
}
