/*
 * Turns time within a loop into eased progress.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace engine {

Tweener::Tweener(float duration) : duration_(std::max(0.0f, duration)) {}

void Tweener::ApplyAt(int cycle, float t) {
    float progress = duration_ > 0 ? std::clamp(t / duration_, 0.0f, 1.0f) : 1.0f;
    // Mirrored before easing: 0.5 s of 2 s gives 0.25, played backwards 0.75.
    if (PlaysBackwards(cycle)) progress = 1.0f - progress;
    Apply(cycle, EaseCurve::Evaluate(ease_, progress));
}

}  // namespace engine
