/*
 * Plays child tweens and callbacks along one timeline. The building calls put steps into steps_,
 * sorted by start, while duration_ holds the timeline's end and lastStart_ the time that Join
 * uses. During play ApplyAt turns cycle and time into a timeline position, and GotoTimeline hands
 * the stretch since the last position to Forward or Backward, which move the children and fire the
 * callbacks crossed.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

Sequence::Sequence() {
    ease_ = Ease::Linear;
}  // the timeline runs evenly; each child eases itself

std::shared_ptr<Sequence> Sequence::Create() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    sequence->Register();
    return sequence;
}

// The checks come first, so a refused tween is left as it was. An endless child is cut to one loop
// before the callers read FullDuration, which sizes its step. A tween adopted as the first step
// lends the sequence its target unless one was set.
bool Sequence::Adopt(const TweenPtr& tween, const char* what) {
    if (!Editable(what)) return false;
    if (!tween || !tween->IsActive() || tween->IsNested() || tween->HasStarted() || tween.get() == this) {
        Log::Error(std::string("tweens: Sequence::") + what +
                   " needs a fresh tween that is not running and not in another sequence");
        return false;
    }
    if (tween->loops() < 0) {
        Log::Warning("tweens: an endless tween inside a sequence plays once");
        tween->SetLoops(1, tween->loopType());
    }
    tween->SetParent(this);
    if (steps_.empty() && !targetSet_) SetTarget(tween->target());
    return true;
}

void Sequence::Place(Step step) {
    // upper_bound puts a step after others with the same start, so ties play in the order they
    // were added.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                               [](float start, const Step& s) { return start < s.start; });
    duration_ = std::max(duration_, step.start + step.length);
    steps_.insert(at, std::move(step));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    return Insert(duration_, tween);
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    float start = lastStart_;
    if (Adopt(tween, "Join")) Place({start, tween->FullDuration(), tween, {}});
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) {
    atTime = std::max(0.0f, atTime);
    if (Adopt(tween, "Insert")) {
        lastStart_ = atTime;
        Place({atTime, tween->FullDuration(), tween, {}});
    }
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (!Adopt(tween, "Prepend")) return *this;
    // Makes room at 0 before placing: a child of 2 seconds moves a step at 1 to 3.
    Shift(tween->FullDuration());
    lastStart_ = 0;
    Place({0, tween->FullDuration(), tween, {}});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return *this;
    // Taken before the gap is added, so a following Join starts together with the gap, not after
    // it.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Editable("PrependInterval")) Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    if (Editable("InsertCallback") && callback)
        Place({std::max(0.0f, atTime), 0, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Shift(float seconds) {
    for (Step& step : steps_) step.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

void Sequence::ApplyAt(int cycle, float t) {
    // A timeline of zero length counts as complete, which also avoids dividing by zero.
    float progress = duration_ > 0 ? std::clamp(t / duration_, 0.0f, 1.0f) : 1.0f;
    if (PlaysBackwards(cycle)) progress = 1.0f - progress;
    GotoTimeline(EaseCurve::Evaluate(ease_, progress) * duration_);
}

void Sequence::OnLoopRestart() {
    // Goes from the last step to the first, so the earliest child is rewound last.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
        if (it->tween) it->tween->RewindNested();
    // Lies before 0, so that callbacks placed at 0 are crossed again.
    timeline_ = -1;
}

void Sequence::GotoTimeline(float time) {
    float from = timeline_;
    timeline_ = time;
    if (time >= from)
        Forward(from, time);
    else
        Backward(from, time);
}

void Sequence::Forward(float from, float to) {
    bool callbacks = !callbacksSuppressed();
    // Index loop: a callback may kill the sequence, never reshape it (it is fixed once started).
    for (size_t i = 0; i < steps_.size() && IsActive(); ++i) {
        const Step& step = steps_[i];
        if (step.start > to) break;
        if (!step.tween) {
            // The stretch excludes from and includes to: going from 1 to 2 fires a callback at 2
            // but not one at 1.
            if (callbacks && from < step.start) step.callback();
            continue;
        }
        if (step.start + step.length < from) continue;
        // A child passed in one jump still gets its exact end: with start 1, length 2 and to 4,
        // min(3, 2) gives 2.
        step.tween->GotoNested(std::min(to - step.start, step.length), callbacks);
    }
}

void Sequence::Backward(float from, float to) {
    bool callbacks = !callbacksSuppressed();
    for (size_t i = steps_.size(); i-- > 0 && IsActive();) {
        const Step& step = steps_[i];
        if (step.start > from) continue;
        if (!step.tween) {
            // Mirrors Forward: going from 2 to 1 fires a callback at 1 but not one at 2.
            if (callbacks && step.start < from && step.start >= to) step.callback();
            continue;
        }
        if (step.start + step.length < to) continue;
        // A child that starts after to is put back to its own time 0.
        step.tween->GotoNested(std::max(to - step.start, 0.0f), callbacks);
    }
}

}  // namespace engine
