#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline. Append puts a step after everything so far, Join
// runs it together with the step last appended or inserted (an interval counts), Insert at a time.
// Children read their start values when the timeline first reaches them, so "scale to 1.2, then
// to 1" starts the second step from 1.2. Built before its first tick; afterwards it is fixed.
// Unless SetTarget was called, the sequence takes its first step's target, so a looping sequence
// cannot outlive the object it animates.
class Sequence : public Tween {
  public:
    static std::shared_ptr<Sequence> Create();

    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float atTime, const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

    float Duration() const override { return duration_; }
    size_t stepCount() const { return steps_.size(); }

  private:
    // A child tween, or a callback when tween is empty.
    struct Step {
        float start;
        float length;
        TweenPtr tween;
        Callback callback;
    };

    Sequence();
    bool Adopt(const TweenPtr& tween, const char* what);
    void Place(Step step);
    void Shift(float seconds);
    void ApplyAt(int cycle, float t) override;
    void OnLoopRestart() override;
    void GotoTimeline(float time);
    void Forward(float from, float to);
    void Backward(float from, float to);

    std::vector<Step> steps_;  // in start order, ties in insertion order
    float duration_ = 0;
    float lastStart_ = 0;
    float timeline_ = -1;  // before the start: steps and callbacks at time 0 are still ahead
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
