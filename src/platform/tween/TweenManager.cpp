/*
 * Keeps the list of top-level tweens and drives it from engine hooks: OnUpdate ticks it,
 * OnSceneUnloading kills active tweens without a target, and OnEndOfFrame kills those whose target
 * is gone. While a tick runs, finished or nested entries are only skipped; Compact erases them
 * afterwards, so list positions stay stable under callbacks. The kill calls follow the same rule
 * through ticking_. The last constructed manager is the one that Active returns.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/tween/Tween.h"

namespace engine {
namespace {
TweenManager* g_active = nullptr;
}

TweenManager::TweenManager() {
    g_active = this;
}

TweenManager::~TweenManager() {
    // A newer manager may hold the slot already; destroying an older one must not clear it.
    if (g_active == this) g_active = nullptr;
}

TweenManager* TweenManager::Active() {
    return g_active;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    const int64_t frame = Time::frameCount();
    // Makes a kill issued from a tween callback leave the list alone; erasing then would shift
    // entries under the loop's index.
    ticking_ = true;
    // Tweens added by callbacks during the tick land past `count` and wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Not a reference: a callback may add tweens and reallocate the list. Nothing is erased
        // while ticking, so the tween itself stays alive.
        Tween* tween = tweens_[i].get();
        // A tween created this frame waits, so it is not charged a delta that began before it
        // existed.
        if (!tween->IsActive() || tween->IsNested() || tween->createdFrame() == frame) continue;
        tween->Tick(tween->unscaled() ? unscaledDeltaTime : deltaTime);
    }
    ticking_ = false;
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    // Null names no object, so it never reaches the target comparison below.
    if (!target) return 0;
    int killed = 0;
    // The size is read on each pass, so tweens added while killing are visited too.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copied pointer keeps the tween alive and reachable even if the list reallocates
        // during Kill.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested() && tween->target() == target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    // Inside a tick the dead entries stay until Tick runs its own Compact.
    if (!ticking_) Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    if (!ticking_) Compact();
    return killed;
}

int TweenManager::KillById(int id, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested() && tween->id() == id) {
            tween->Kill(complete);
            ++killed;
        }
    }
    if (!ticking_) Compact();
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return t->IsActive() && !t->IsNested() && t->target() == target && t->TargetAlive();
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested() && t->TargetAlive();
    }));
}

void TweenManager::OnUpdate() {
    Tick(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::OnSceneUnloading() {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested() && !tween->HasTarget()) tween->Kill(false);
    }
    Compact();
}

void TweenManager::OnEndOfFrame() {
    // Targets destroyed this frame are gone now; drop their tweens without waiting for a tick.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->IsNested() && !tween->TargetAlive()) tween->Kill(false);
    }
    Compact();
}

}  // namespace engine
