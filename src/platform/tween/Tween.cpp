/*
 * Runs the clock of a tween: delay, loops, completion and callbacks. Top-level tweens advance
 * through Tick and sequence children through GotoNested; both end in MoveTo, which turns a
 * position in seconds into a loop number and a time within it for ApplyAt. A callback may kill the
 * tween, so active_ is tested again after callbacks before work goes on.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace engine {
namespace {
// Frame times summed in floats land a hair short of round numbers; a tween of 1 s must still end
// on the 60th frame at 60 fps.
constexpr double kTimeEpsilon = 1e-5;
// Bound on loops replayed in one tick (a tiny loop under a huge frame time).
constexpr int kMaxLoopsPerTick = 10000;
}  // namespace

Tween::Tween() : createdFrame_(Time::frameCount()) {}

// Guards delay, loops, ease and relative mode, which would shift a running timeline. A dead tween
// is refused without a warning.
bool Tween::Editable(const char* what) const {
    if (!active_) return false;
    if (started_ || parent_) {
        Log::Warning(std::string("tweens: ") + what + " ignored on a tween that has started or is nested");
        return false;
    }
    return true;
}

Tween& Tween::SetDelay(float seconds) {
    if (Editable("SetDelay")) delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (Editable("SetLoops")) {
        // Any negative count means endless, and 0 becomes 1.
        loops_ = count < 0 ? -1 : std::max(1, count);
        loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (Editable("SetEase")) ease_ = ease;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Editable("SetRelative")) relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    targetSet_ = true;
    // The plain pointer remains as a key after the object dies, while the Ref turns null; a set
    // key with a null Ref is how TargetAlive detects a lost target.
    targetKey_ = target;
    target_ = Ref<Object>(const_cast<Object*>(target));
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

// The delay counts once, not per loop: delay 0.5 with 3 loops of 2 s gives 6.5.
float Tween::FullDuration() const {
    if (loops_ < 0) return -1;
    return delay_ + Duration() * static_cast<float>(loops_);
}

bool Tween::callbacksSuppressed() const {
    return suppressCallbacks_ || (parent_ && parent_->callbacksSuppressed());
}

void Tween::Fire(const Callback& callback) {
    if (callback && !callbacksSuppressed()) callback();
}

// Needs a shared_ptr that already owns the tween, so it cannot be called from a constructor.
void Tween::Register() {
    if (auto* manager = TweenManager::Active())
        manager->Add(shared_from_this());
    else
        Log::Error("tweens: no TweenManager is installed (Tweens::Install); the tween will not run");
}

void Tween::Pause() {
    paused_ = true;
}
void Tween::Play() {
    paused_ = false;
}

void Tween::Die() {
    if (!active_) return;
    // Cleared before OnKill runs, so a Kill from inside that callback returns at once.
    active_ = false;
    // A target that is gone takes its tweens silently: the callbacks may point into it.
    if (TargetAlive() && onKill_) onKill_();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (parent_) {
        Log::Warning("tweens: a tween inside a sequence dies with its sequence; kill the sequence");
        return;
    }
    if (complete && !complete_ && TargetAlive()) {
        // Silences this tween and, through callbacksSuppressed, its children during the jump.
        // OnComplete is then called directly below.
        suppressCallbacks_ = true;
        EnsureStarted();
        if (loops_ < 0)
            ApplyAt(cycle_, Duration());
        else
            MoveTo(static_cast<float>(Duration() * loops_));
        suppressCallbacks_ = false;
        complete_ = true;
        if (active_ && onComplete_) onComplete_();
    }
    Die();
}

void Tween::Tick(float deltaTime) {
    if (!active_ || paused_) return;
    if (!TargetAlive()) {
        Die();
        return;
    }
    double dt = deltaTime;
    if (delayElapsed_ + kTimeEpsilon < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < delay_) return;
        // Time beyond the delay is not lost: with delay 0.5 and two ticks of 0.3, the second
        // starts the tween at 0.1.
        dt = std::max(0.0, delayElapsed_ - static_cast<double>(delay_));
    }
    MoveTo(static_cast<float>(static_cast<double>(position_) + dt));
    // Only here does finishing end a tween. Sequence children are not ticked, so they stay active
    // and can be rewound.
    if (complete_) Die();
}

void Tween::GotoNested(float localTime, bool callbacks) {
    if (!active_ || !TargetAlive()) return;
    float position = localTime - delay_;
    if (position < 0) {
        // A child not yet reached is left alone, so its start values are not read early; a started
        // one returns to its beginning.
        if (!started_) return;
        position = 0;
    }
    bool saved = suppressCallbacks_;
    suppressCallbacks_ = saved || !callbacks;
    MoveTo(position);
    suppressCallbacks_ = saved;
}

// Leaves started_ set, so the next pass reuses the first start values and does not repeat OnStart.
void Tween::RewindNested() {
    if (!active_ || !started_ || !TargetAlive()) return;
    complete_ = false;
    cycle_ = 0;
    position_ = 0;
    ApplyAt(0, 0);
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set before Startup and OnStart, so neither can enter twice and OnStart can no longer change
    // the timing.
    started_ = true;
    Startup();
    Fire(onStart_);
}

void Tween::MoveTo(float position) {
    EnsureStarted();
    if (!active_) return;
    const float d = Duration();
    int targetCycle;
    float t;
    bool completes = false;
    if (loops_ >= 0 && (d <= 0 || position + kTimeEpsilon >= static_cast<double>(d) * loops_)) {
        targetCycle = loops_ - 1;
        t = d;
        completes = true;
    } else if (d <= 0) {
        targetCycle = cycle_ + 1;  // an endless loop of no length: one loop per tick
        t = 0;
    } else {
        // Position 5 with 2 s loops gives loop 2 at time 1. The epsilon can round up to a loop
        // just ahead of the position; the clamp then turns the tiny negative time into 0.
        targetCycle = static_cast<int>(std::floor((position + kTimeEpsilon) / d));
        t = std::clamp(position - static_cast<float>(targetCycle) * d, 0.0f, d);
    }

    if (targetCycle < cycle_) {  // only a sequence playing backwards takes a child back a loop
        cycle_ = targetCycle;
        complete_ = false;
    }
    for (int guard = 0; cycle_ < targetCycle; ++guard) {
        // Each loop passed is shown at its end, so a long frame skips no sequence steps and
        // OnStepComplete fires per loop. Past the bound, the remaining loops are jumped over.
        ApplyAt(cycle_, d);
        Fire(onStepComplete_);
        if (!active_) return;
        ++cycle_;
        if (guard > kMaxLoopsPerTick) cycle_ = targetCycle;
        if (loopType_ != LoopType::Yoyo) OnLoopRestart();
    }
    ApplyAt(cycle_, t);
    position_ = position;
    if (!completes) complete_ = false;
    Fire(onUpdate_);
    if (!active_) return;
    // The flag keeps OnComplete from firing again when a sequence holds a finished child at its
    // end. The last loop's OnStepComplete comes from here, as the replay above stops before it.
    if (completes && !complete_) {
        complete_ = true;
        Fire(onStepComplete_);
        if (active_) Fire(onComplete_);
    }
}

}  // namespace engine
