/*
 * Turns haptic requests into rumble on one SDL game controller. A pulse goes out as a single
 * request, while a continuous rumble is stored and sent in slices that Update renews, so Update
 * must be called regularly while one plays. Both kinds share the same motors: pulseEnd_ marks how
 * long a pulse holds them, and Update resends the stored rumble after that. Send looks for a
 * controller first, so a device can come and go between calls.
 */
#include "platform/DesktopHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {

// SDL caps one rumble request at 0xFFFF ms; long continuous haptics are sent in slices.
constexpr double kSliceSeconds = 30.0;

// NaN and infinities become 0, so a broken strength gives silence; std::clamp alone would let NaN
// through.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Maps 0 to 1 onto SDL's 16-bit motor range, rounded to nearest: 0.35 becomes 22937 and 1 becomes
// 65535.
Uint16 Motor(float strength) {
    return static_cast<Uint16>(std::lround(Clamp01(strength) * 0xFFFF));
}

}  // namespace

const char* ToString(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Selection:
            return "selection";
        case HapticPulse::Success:
            return "success";
        case HapticPulse::Warning:
            return "warning";
        case HapticPulse::MediumImpact:
            return "medium";
        case HapticPulse::HeavyImpact:
            return "heavy";
        case HapticPulse::RigidImpact:
            return "rigid";
    }
    return "selection";
}

DesktopHaptics::Rumble DesktopHaptics::PulseRumble(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Selection:
            return {0.0f, 0.35f, 20};
        case HapticPulse::Success:
            return {0.35f, 0.7f, 70};
        case HapticPulse::Warning:
            return {0.7f, 0.3f, 120};
        case HapticPulse::MediumImpact:
            return {0.55f, 0.35f, 40};
        case HapticPulse::HeavyImpact:
            return {1.0f, 0.5f, 60};
        case HapticPulse::RigidImpact:
            return {0.25f, 1.0f, 30};
    }
    return {};
}

// Intensity 0.8 with sharpness 0.25 gives 0.6 low and 0.2 high. The length stays 0 here;
// SendContinuous fills it in for each slice.
DesktopHaptics::Rumble DesktopHaptics::ContinuousRumble(float intensity, float sharpness) {
    float i = Clamp01(intensity), s = Clamp01(sharpness);
    return {i * (1.0f - s), i * s, 0};
}

DesktopHaptics::DesktopHaptics(bool useControllers) : useControllers_(useControllers) {
    if (!useControllers_) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        sdlStarted_ = true;
    } else {
        Log::Warning(std::string("haptics: no game-controller support: ") + SDL_GetError());
        useControllers_ = false;
    }
}

DesktopHaptics::~DesktopHaptics() {
    if (controller_) {
        SDL_GameControllerRumble(controller_, 0, 0, 0);
        SDL_GameControllerClose(controller_);
    }
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

double DesktopHaptics::Now() {
    return static_cast<double>(Time::realtimeSinceStartup());
}

bool DesktopHaptics::HasController() {
    if (!useControllers_) return false;
    // An unplugged controller leaves a stale handle, which has to be closed before the search
    // below can open another.
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (!controller_) {
        int count = SDL_NumJoysticks();
        for (int i = 0; i < count && !controller_; ++i)
            if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    }
    return controller_ != nullptr;
}

bool DesktopHaptics::Send(const Rumble& rumble) {
    if (!HasController()) return false;
    return SDL_GameControllerRumble(controller_, Motor(rumble.low), Motor(rumble.high),
                                    rumble.milliseconds) == 0;
}

void DesktopHaptics::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on) {
        continuous_ = false;
        pulseEnd_ = 0;
        // Send does not look at enabled_, so this silence still goes out after the switch to off.
        if (controller_) Send({});
    }
}

void DesktopHaptics::Pulse(HapticPulse pulse) {
    if (!enabled_) return;
    Rumble r = PulseRumble(pulse);
    pulseEnd_ = Now() + r.milliseconds / 1000.0;
    Send(r);
}

void DesktopHaptics::SendContinuous(double now) {
    double slice = std::min(continuousEnd_ - now, kSliceSeconds);
    if (slice <= 0) return;
    Rumble r = continuousRumble_;
    // Rounded up so that the motors do not stop before the slice ends; a full slice is 30000 ms,
    // within SDL's limit.
    r.milliseconds = static_cast<uint32_t>(std::ceil(slice * 1000.0));
    continuousSentUntil_ = now + slice;
    Send(r);
}

void DesktopHaptics::PlayContinuous(float intensity, float sharpness, float durationSeconds, HapticPulse) {
    if (!enabled_) return;
    if (!std::isfinite(durationSeconds) || durationSeconds <= 0) return;
    double now = Now();
    continuous_ = true;
    continuousRumble_ = ContinuousRumble(intensity, sharpness);
    continuousEnd_ = now + durationSeconds;
    // Takes the motors from a pulse that is still running, so Update does not wait for it to end.
    pulseEnd_ = 0;
    SendContinuous(now);
}

void DesktopHaptics::StopContinuous() {
    if (!continuous_) return;
    continuous_ = false;
    // A pulse still playing is left to run out by its own length; silence now would cut it short.
    if (Now() >= pulseEnd_) Send({});
}

void DesktopHaptics::Update() {
    if (!continuous_) return;
    double now = Now();
    if (now >= continuousEnd_) {
        continuous_ = false;
        Send({});
        return;
    }
    // Resume after a pulse interrupted it, or send the next slice shortly before SDL ends this one.
    if (now < pulseEnd_) return;
    // A 70 s rumble is sent at 0 s to last until 30, renewed at about 29 until 59, then at about
    // 58 for the remaining 12 s. A nonzero pulseEnd_ means a finished pulse replaced the slice in
    // SDL, so it is resent at once.
    if (pulseEnd_ > 0 || now >= continuousSentUntil_ - 1.0) {
        pulseEnd_ = 0;
        SendContinuous(now);
    }
}

}  // namespace engine
