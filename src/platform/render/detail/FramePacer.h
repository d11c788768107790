#pragma once

#include <deque>

namespace engine::detail {

// Keeps the CPU at most a frame ahead of the GPU. Some drivers (software GL on an offscreen
// surface) return from swap at once, so without this every frame queued behind a slower
// rasteriser would hold its own copy of the binned scene, and memory would grow by gigabytes.
class FramePacer {
  public:
    static constexpr int kFramesInFlight = 1;

    FramePacer() = default;
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;
    ~FramePacer();

    // After presenting a frame: marks it, then waits for the frames before it beyond the limit.
    void FramePresented();
    // Presented frames whose drawing the GPU has not finished yet.
    int unfinishedFrames() const;

  private:
    std::deque<void*> fences_;  // GLsync, oldest first
};

}  // namespace engine::detail
