/*
 * Answers the game's time queries from one shared TimeState, which the engine advances. Most
 * getters read a field straight out; some choose between the frame clock and the fixed step, or
 * between the real clock and one derived from frame time.
 */
#include "platform/Time.h"

#include <cmath>

namespace engine {

TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}

// Assigning a fresh TimeState runs its member initialisers again, so both start times become now,
// the time scale returns to 1 and the counters to 0.
void TimeState::Reset(bool deterministic) {
    *this = TimeState{};
    deterministicClock = deterministic;
}

float Time::deltaTime() {
    auto& t = TimeState::Get();
    return t.inFixedStep ? kFixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
    auto& t = TimeState::Get();
    return t.inFixedStep ? kFixedDeltaTime : t.unscaledDeltaTime;
}
float Time::time() {
    auto& t = TimeState::Get();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() {
    return static_cast<float>(TimeState::Get().unscaledTime);
}
double Time::timeAsDouble() {
    return TimeState::Get().time;
}
double Time::unscaledTimeAsDouble() {
    return TimeState::Get().unscaledTime;
}
float Time::timeScale() {
    return TimeState::Get().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails every comparison, so scale < 0 alone would let it through. NaN, infinity and -1
    // all store 0; 2.5 is kept.
    if (!std::isfinite(scale) || scale < 0) scale = 0;
    TimeState::Get().timeScale = scale;
}
int64_t Time::frameCount() {
    return TimeState::Get().frameCount;
}
bool Time::inFixedTimeStep() {
    return TimeState::Get().inFixedStep;
}

float Time::realtimeSinceStartup() {
    auto& t = TimeState::Get();
    if (t.deterministicClock) return static_cast<float>(t.unscaledTime);
    // The steady clock is used because changes to the system date do not move it.
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - t.startSteady).count();
}

std::chrono::system_clock::time_point Time::Now() {
    auto& t = TimeState::Get();
    if (!t.deterministicClock) return std::chrono::system_clock::now();
    // With unscaledTime at 1.5, this is the start time plus 1.5 seconds, however long the run
    // really took.
    return t.startWallClock + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double>(t.unscaledTime));
}

int Time::targetFrameRate() {
    return TimeState::Get().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    TimeState::Get().targetFrameRate = fps;
}
float Time::maximumDeltaTime() {
    // A third of a second holds 16 whole fixed steps of 0.02.
    return 1.0f / 3.0f;
}

}  // namespace engine
