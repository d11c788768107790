#pragma once

#include <cstdint>

#include "platform/IHaptics.h"

struct _SDL_GameController;

namespace engine {

// Haptics on a desktop: the rumble of the first game controller (SDL2 game-controller rumble).
// With no controller, or with controllers off (headless), requests are accepted and do nothing
// visible. A controller plugged in later is picked up at the next request.
class DesktopHaptics : public IHaptics {
  public:
    // Motor strengths in [0, 1] and a length, as sent to SDL_GameControllerRumble.
    struct Rumble {
        float low = 0;   // low-frequency (heavy) motor
        float high = 0;  // high-frequency (sharp) motor
        uint32_t milliseconds = 0;
    };
    static Rumble PulseRumble(HapticPulse pulse);
    // Sharpness moves the strength from the heavy motor to the sharp one.
    static Rumble ContinuousRumble(float intensity, float sharpness);

    // useControllers starts SDL's game-controller subsystem (balanced in the destructor).
    explicit DesktopHaptics(bool useControllers);
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void SetEnabled(bool on) override;
    bool Enabled() const override { return enabled_; }
    void Pulse(HapticPulse pulse) override;
    void PlayContinuous(float intensity, float sharpness, float durationSeconds,
                        HapticPulse fallback) override;
    void StopContinuous() override;
    bool ContinuousPlaying() const override { return continuous_; }
    void Update() override;

    // Finds (or re-finds after an unplug) a controller; true when one is open.
    bool HasController();

  private:
    bool Send(const Rumble& rumble);
    void SendContinuous(double now);
    static double Now();

    bool useControllers_ = false;
    bool sdlStarted_ = false;
    bool enabled_ = true;
    _SDL_GameController* controller_ = nullptr;

    bool continuous_ = false;
    Rumble continuousRumble_;
    double continuousEnd_ = 0;
    double continuousSentUntil_ = 0;  // when the last continuous rumble sent to SDL runs out
    double pulseEnd_ = 0;             // a pulse interrupts the continuous rumble until then
};

}  // namespace engine
