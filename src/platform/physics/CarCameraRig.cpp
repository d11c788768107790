/*
 * Moves a camera after its target on each late update: the position eases towards a point set by
 * the active preset, then the view is aimed above the target's origin. Snap goes to that same
 * point without easing. The preset index is a public field, so it is clamped wherever it is used.
 */
#include "platform/physics/CarCameraRig.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace engine {

namespace {
const CarCameraRig::Preset kFallback;
}

const CarCameraRig::Preset& CarCameraRig::activePreset() const {
    if (presets.empty()) return kFallback;
    return presets[static_cast<size_t>(std::clamp(active, 0, static_cast<int>(presets.size()) - 1))];
}

void CarCameraRig::NextPreset() {
    active = presets.empty() ? 0
                             : (std::clamp(active, 0, static_cast<int>(presets.size()) - 1) + 1) %
                                   static_cast<int>(presets.size());
}

Vector3 CarCameraRig::Wanted(const Preset& preset) const {
    // Only the car's heading counts: a car on its side must not roll the picture.
    Vector3 forward = target->forward();
    forward.y = 0;
    // A target pointing straight up or down has no heading left, and normalizing it would divide
    // by zero.
    if (glm::length(forward) < 1e-4f) forward = kForward;
    forward = glm::normalize(forward);
    Vector3 right = glm::cross(kUp, forward);
    return target->position() + right * preset.offset.x + kUp * preset.offset.y + forward * preset.offset.z;
}

void CarCameraRig::Snap() {
    if (!target) return;
    const Preset& preset = activePreset();
    transform().SetPosition(Wanted(preset));
    transform().LookAt(target->position() + kUp * preset.lookHeight);
}

void CarCameraRig::LateUpdate() {
    if (Input::GetKeyDown(switchKey)) NextPreset();
    if (!target) return;
    const Preset& preset = activePreset();
    Vector3 now = transform().position();
    // Capped at 1 so a long frame cannot overshoot: at followSpeed 6, 0.02 s closes 0.12 of the
    // gap.
    float share = std::min(Time::deltaTime() * preset.followSpeed, 1.0f);
    transform().SetPosition(now + (Wanted(preset) - now) * share);
    transform().LookAt(target->position() + kUp * preset.lookHeight);
}

}  // namespace engine
