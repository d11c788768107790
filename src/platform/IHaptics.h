#pragma once

namespace engine {

// The single pulses of the haptics package.
enum class HapticPulse { Selection, Success, Warning, MediumImpact, HeavyImpact, RigidImpact };

const char* ToString(HapticPulse pulse);

// Haptics service: pulses and continuous haptics, switched on and off as a whole. While off, every
// request is ignored (and a running continuous haptic stops). Main thread only.
class IHaptics {
  public:
    virtual ~IHaptics() = default;

    virtual void SetEnabled(bool on) = 0;
    virtual bool Enabled() const = 0;

    virtual void Pulse(HapticPulse pulse) = 0;
    // intensity and sharpness in [0, 1] (clamped); duration in seconds of real time. fallback is the
    // pulse a device without continuous haptics plays instead (the mechanics pass "success").
    virtual void PlayContinuous(float intensity, float sharpness, float durationSeconds,
                                HapticPulse fallback = HapticPulse::Success) = 0;
    virtual void StopContinuous() = 0;
    virtual bool ContinuousPlaying() const = 0;

    // Once per frame on the main thread (Services::Update): ends continuous haptics on time.
    virtual void Update() {}
};

}  // namespace engine
