#pragma once

#include <cstddef>
#include <unordered_set>

namespace autoplay {

// Tells when the game has stopped moving on: the bot shows it a fingerprint of what the screen
// and the game say now. Progress is a state not seen since the last milestone (a car sold), so
// a game that goes round in circles, scene after scene and back, counts as standing still too.
// A circle whose states differ every time (a level played again and again, never sold) is caught
// by the longest time allowed between milestones.
class ProgressWatch {
  public:
    static constexpr double kMilestoneLimitSeconds = 900;  // many times the longest level and sale

    explicit ProgressWatch(double limitSeconds, double milestoneLimitSeconds = kMilestoneLimitSeconds)
        : limit_(limitSeconds), milestoneLimit_(milestoneLimitSeconds) {}

    void Note(size_t fingerprint, double now);
    // A milestone: what came before may come again.
    void Milestone(double now) {
        seen_.clear();
        lastMilestone_ = now;
    }
    bool Stuck(double now) const {
        return now - lastChange_ >= limit_ || NoMilestoneFor(now) >= milestoneLimit_;
    }
    double StillFor(double now) const { return now - lastChange_; }
    double NoMilestoneFor(double now) const { return now - lastMilestone_; }
    double limit() const { return limit_; }
    double milestoneLimit() const { return milestoneLimit_; }

  private:
    double limit_;
    double milestoneLimit_;
    std::unordered_set<size_t> seen_;
    double lastChange_ = 0;
    double lastMilestone_ = 0;
};

}  // namespace autoplay
