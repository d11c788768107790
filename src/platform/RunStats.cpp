/*
 * Samples each frame's wall time and thread CPU time between BeginFrame and EndFrame, keeps all
 * samples and formats them into one summary line. Both calls belong on the same thread, because
 * the CPU clock counts only the thread that reads it.
 */
#include "platform/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

RunStats::RunStats() : started_(Clock::now()), frameStart_(started_) {
    // Room for 65536 frames, about 18 minutes at 60 frames a second, before push_back has to
    // reallocate.
    frameWall_.reserve(1 << 16);
    frameCpu_.reserve(1 << 16);
}

void RunStats::BeginFrame() {
    frameStart_ = Clock::now();
    frameCpuStart_ = ThreadCpuSeconds();
}

void RunStats::EndFrame() {
    frameWall_.push_back(std::chrono::duration<double>(Clock::now() - frameStart_).count());
    frameCpu_.push_back(ThreadCpuSeconds() - frameCpuStart_);
}

double RunStats::ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double RunStats::PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double RunStats::Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    // Picks the nearest rank: 4 samples at q 0.5 give lround(1.5) = 2, the upper of the two middle
    // values. The empty check above keeps size() - 1 from wrapping.
    const size_t at = size_t(std::lround(std::clamp(q, 0.0, 1.0) * double(samples.size() - 1)));
    // Places only the wanted element, which is cheaper than a full sort; it reorders the by-value
    // copy, not the caller's samples.
    std::nth_element(samples.begin(), samples.begin() + long(at), samples.end());
    return samples[at];
}

std::string RunStats::Line(double gameSeconds) const {
    const double wall = std::chrono::duration<double>(Clock::now() - started_).count();
    char line[320];
    std::snprintf(line, sizeof line,
                  "stats: frames %zu, game %.2f s, wall %.3f s, ratio %.1fx, frame median %.3f ms, "
                  "p99 %.3f ms, main thread median %.3f ms, peak memory %.1f MB",
                  frameWall_.size(), gameSeconds, wall, wall > 0 ? gameSeconds / wall : 0.0,
                  Quantile(frameWall_, 0.5) * 1000, Quantile(frameWall_, 0.99) * 1000,
                  Quantile(frameCpu_, 0.5) * 1000, PeakMegabytes());
    return line;
}

}  // namespace engine
