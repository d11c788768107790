#pragma once

#include <deque>
#include <vector>

#include "platform/MathTypes.h"

namespace autoplay {

// The bot's one finger. Gestures are queued as per-frame steps and fed to the engine's raw input
// one step a frame, so the game sees exactly what a player's touch would produce.
class Finger {
  public:
    // Press, hold for `holdFrames` frames, lift.
    void Tap(engine::Vector2 at, int holdFrames = 3);
    // Press at the first point, move through the others one a frame, lift after the last.
    void Sweep(const std::vector<engine::Vector2>& path);
    // Lifts the finger now and forgets what was queued.
    void Lift();

    bool busy() const { return !steps_.empty(); }
    bool down() const { return down_; }
    // Feeds this frame's step to the input driver; the engine samples it at the next frame.
    void Step();

  private:
    enum class Kind { Down, Move, Hold, Up };
    struct Action {
        Kind kind;
        engine::Vector2 at{0};
    };
    static engine::Vector2 OnScreen(engine::Vector2 p);

    std::deque<Action> steps_;
    bool down_ = false;
};

}  // namespace autoplay
