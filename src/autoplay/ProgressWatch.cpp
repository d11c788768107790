#include "autoplay/ProgressWatch.h"

namespace autoplay {

void ProgressWatch::Note(size_t fingerprint, double now) {
    if (seen_ && fingerprint == fingerprint_) return;
    seen_ = true;
    fingerprint_ = fingerprint;
    lastChange_ = now;
}

}  // namespace autoplay
