#pragma once

#include <cstddef>
#include <unordered_set>

namespace autoplay {

// Tells when the game has stopped moving on: the bot shows it a fingerprint of what the screen
// and the game say now. Progress is a state not seen since the last milestone (a car sold), so
// a game that goes round in circles, scene after scene and back, counts as standing still too.
class ProgressWatch {
  public:
    explicit ProgressWatch(double limitSeconds) : limit_(limitSeconds) {}

    void Note(size_t fingerprint, double now);
    // A milestone: what came before may come again.
    void Milestone() { seen_.clear(); }
    bool Stuck(double now) const { return now - lastChange_ >= limit_; }
    double StillFor(double now) const { return now - lastChange_; }
    double limit() const { return limit_; }

  private:
    double limit_;
    std::unordered_set<size_t> seen_;
    double lastChange_ = 0;
};

}  // namespace autoplay
