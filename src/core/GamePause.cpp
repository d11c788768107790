/*
 * Counts nested holds: with two holds at scale 0.5, the first release leaves time at 0 and the
 * second restores 0.5.
 */
#include "core/GamePause.h"

#include "platform/Time.h"

int GamePause::holds_ = 0;
float GamePause::resumeScale_ = 1;

void GamePause::Hold() {
    if (holds_++ == 0) {
        resumeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
    }
}

void GamePause::Release() {
    // A surplus release is ignored, so the count stays at zero or above.
    if (holds_ == 0) return;
    if (--holds_ == 0) engine::Time::SetTimeScale(resumeScale_);
}
