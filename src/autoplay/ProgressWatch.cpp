/*
 * Insertion into seen_ decides: a repeated fingerprint leaves lastChange_ as it was.
 */
#include "autoplay/ProgressWatch.h"

namespace autoplay {

void ProgressWatch::Note(size_t fingerprint, double now) {
    if (seen_.insert(fingerprint).second) lastChange_ = now;
}

}  // namespace autoplay
