/*
 * Logs haptic requests together with the on or off state, including those made while haptics are
 * off. The counts then consider only requests made while on.
 */
#include "platform/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::SetEnabled(bool on) {
    enabled_ = on;
    // Switching off ends a continuous effect, and switching on again does not bring it back.
    if (!on) continuous_ = false;
    calls_.push_back({Call::Kind::SetEnabled, on});
}

void RecordingHaptics::Pulse(HapticPulse pulse) {
    Call c{Call::Kind::Pulse, enabled_};
    c.pulse = pulse;
    calls_.push_back(c);
}

void RecordingHaptics::PlayContinuous(float intensity, float sharpness, float durationSeconds,
                                      HapticPulse fallback) {
    Call c{Call::Kind::Continuous, enabled_};
    c.pulse = fallback;
    c.intensity = intensity;
    c.sharpness = sharpness;
    c.duration = durationSeconds;
    calls_.push_back(c);
    // The duration is only recorded: the effect counts as playing until StopContinuous or
    // SetEnabled(false).
    if (enabled_) continuous_ = true;
}

void RecordingHaptics::StopContinuous() {
    calls_.push_back({Call::Kind::Stop, enabled_});
    continuous_ = false;
}

int RecordingHaptics::PulseCount(HapticPulse pulse) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.kind == Call::Kind::Pulse && c.enabled && c.pulse == pulse) ++n;
    return n;
}

int RecordingHaptics::ContinuousCount() const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.kind == Call::Kind::Continuous && c.enabled) ++n;
    return n;
}

}  // namespace engine
