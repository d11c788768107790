#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace engine {

class Sequence;

// One animation over time: a value tween or a sequence of them. Created through the shortcut
// functions (DOMove, Tweens::To, Tweens::Sequence...) and owned by the TweenManager, which ticks it
// from the frame after the one that created it. Start values are read on the first tick after the
// delay, not at creation, so a tween made now and a move made later in the same frame compose.
// A finished or killed tween is inert: every call on it does nothing.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Setters return the tween so that calls chain; they are refused once the tween has started or
    // sits inside a sequence, where the sequence's own timing rules.
    Tween& SetDelay(float seconds);
    // count -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // On unscaled (real) time instead of the game's scaled time.
    Tween& SetUpdate(bool unscaledTime);
    // The end value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The tween dies, silently, with this object; Tweens::Kill(target) finds it by it.
    Tween& SetTarget(const Object* target);
    Tween& SetId(int id);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // complete: jump to the end first (an endless loop to the end of its current loop) and run
    // OnComplete; callbacks inside a sequence are skipped on the way.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const { return active_ && TargetAlive(); }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool HasStarted() const { return started_; }
    bool IsRelative() const { return relative_; }
    bool unscaled() const { return unscaled_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    int id() const { return id_; }
    int completedLoops() const { return cycle_; }
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const { return position_; }
    virtual float Duration() const = 0;  // one loop
    // Delay plus every loop; negative for endless loops.
    float FullDuration() const;

    const Object* target() const { return targetKey_; }
    bool HasTarget() const { return targetKey_ != nullptr; }
    bool TargetAlive() const { return !targetKey_ || target_.get() != nullptr; }

    // Engine side: the manager ticks top-level tweens, a sequence positions its children.
    void Tick(float deltaTime);
    void GotoNested(float localTime, bool callbacks);
    void RewindNested();
    void SetParent(Sequence* parent) { parent_ = parent; }
    int64_t createdFrame() const { return createdFrame_; }
    void Register();  // hands the tween to the running manager

  protected:
    Tween();

    // Reads the start values. Runs once, on the first tick after the delay.
    virtual void Startup() {}
    // Shows the state at time t (0..Duration()) of loop `cycle`.
    virtual void ApplyAt(int cycle, float t) = 0;
    // A new loop that does not play backwards is about to start.
    virtual void OnLoopRestart() {}
    // Sequence children lose their callbacks while a kill-with-complete jumps over them.
    bool callbacksSuppressed() const;
    bool PlaysBackwards(int cycle) const { return loopType_ == LoopType::Yoyo && cycle % 2 == 1; }
    bool Editable(const char* what) const;
    void Die();

    Ease ease_ = Ease::Unset;
    bool relative_ = false;
    bool suppressCallbacks_ = false;
    bool targetSet_ = false;
    Sequence* parent_ = nullptr;

  private:
    void MoveTo(float position);
    void EnsureStarted();
    void Fire(const Callback& callback);

    Ref<Object> target_;
    const Object* targetKey_ = nullptr;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    float delay_ = 0;
    double delayElapsed_ = 0;
    float position_ = 0;
    int loops_ = 1;
    int cycle_ = 0;
    int id_ = 0;
    int64_t createdFrame_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
