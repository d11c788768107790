#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What one run cost: wall time of every frame, the game time it covered and the process's peak
// memory, summed up in one line for players, QA and the benchmarks.
class RunStats {
  public:
    RunStats();

    void BeginFrame();
    void EndFrame();

    // frames, game and wall seconds, their ratio, median and p99 frame time, main-thread CPU time
    // per frame, peak memory
    std::string Line(double gameSeconds) const;

    static double PeakMegabytes();
    // The value at fraction q (0..1) of the sorted samples; 0 without samples.
    static double Quantile(std::vector<double> samples, double q);

  private:
    using Clock = std::chrono::steady_clock;
    static double ThreadCpuSeconds();

    Clock::time_point started_;
    Clock::time_point frameStart_;
    double frameCpuStart_ = 0;
    std::vector<double> frameWall_;
    std::vector<double> frameCpu_;
};

}  // namespace engine
