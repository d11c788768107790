#pragma once

#include <vector>

#include "platform/IHaptics.h"

namespace engine {

// Test fake: records every request in order, with whether haptics were on at that moment.
class RecordingHaptics : public IHaptics {
  public:
    struct Call {
        enum class Kind { SetEnabled, Pulse, Continuous, Stop };
        Kind kind = Kind::Pulse;
        bool enabled = true;  // haptics on when the call came (for SetEnabled: the new state)
        HapticPulse pulse = HapticPulse::Selection;  // the pulse, or the continuous fallback
        float intensity = 0, sharpness = 0, duration = 0;
    };

    void SetEnabled(bool on) override;
    bool Enabled() const override { return enabled_; }
    void Pulse(HapticPulse pulse) override;
    void PlayContinuous(float intensity, float sharpness, float durationSeconds,
                        HapticPulse fallback) override;
    void StopContinuous() override;
    bool ContinuousPlaying() const override { return continuous_; }

    const std::vector<Call>& Calls() const { return calls_; }
    // Pulses of this kind that played (haptics on).
    int PulseCount(HapticPulse pulse) const;
    int ContinuousCount() const;
    void Clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
    bool enabled_ = true;
    bool continuous_ = false;
};

}  // namespace engine
