#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Frame clocks. Scaled time follows the time scale; unscaled time is the frame clock itself
// (real time in a window, the fixed --dt per frame headless). Inside FixedUpdate, deltaTime() is the
// fixed step.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static float realtimeSinceStartup();
    static bool inFixedTimeStep();

    // Wall-clock date and time as the game sees it: the real clock in a window; headless it starts
    // at the real start time and advances only with the frame clock, so runs repeat.
    static std::chrono::system_clock::time_point Now();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Largest scaled time one frame may feed to the fixed-step loop.
    static float maximumDeltaTime();
};

// The engine writes the clocks; game code only reads them.
struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    bool deterministicClock = true;
    int targetFrameRate = -1;
    std::chrono::system_clock::time_point startWallClock = std::chrono::system_clock::now();
    std::chrono::steady_clock::time_point startSteady = std::chrono::steady_clock::now();

    static TimeState& Get();
    void Reset(bool deterministic);
};

}  // namespace engine
