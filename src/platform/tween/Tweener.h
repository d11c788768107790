#pragma once

#include "platform/tween/Tween.h"

namespace engine {

// A tween of one value over a fixed duration. Subclasses read the start value in Startup and show
// the eased progress in Apply.
class Tweener : public Tween {
  public:
    float Duration() const override { return duration_; }

  protected:
    explicit Tweener(float duration);

    // eased is 0 at the start and exactly 1 at the end of a loop (it may overshoot between);
    // cycle counts the loops already played, for incremental loops.
    virtual void Apply(int cycle, float eased) = 0;

  private:
    void ApplyAt(int cycle, float t) final;

    float duration_;
};

}  // namespace engine
