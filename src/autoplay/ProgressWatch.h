#pragma once

#include <cstddef>

namespace autoplay {

// Tells when the game has stopped moving on: the bot shows it a fingerprint of what the screen
// and the game say now, and any change counts as progress.
class ProgressWatch {
public:
    explicit ProgressWatch(double limitSeconds) : limit_(limitSeconds) {}

    void Note(size_t fingerprint, double now);
    bool Stuck(double now) const { return now - lastChange_ >= limit_; }
    double StillFor(double now) const { return now - lastChange_; }
    double limit() const { return limit_; }

private:
    double limit_;
    size_t fingerprint_ = 0;
    bool seen_ = false;
    double lastChange_ = 0;
};

}  // namespace autoplay
