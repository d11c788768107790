/*
 * Forwards the static tween calls to the active TweenManager. With no manager, kills report 0 and
 * queries report false, so callers need no check of their own.
 */
#include "platform/tween/Tweens.h"

#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"

namespace engine {

void Tweens::Install(Engine& engine) {
    // Installing twice keeps the first manager and the tweens it holds.
    if (!engine.GetSystem<TweenManager>()) engine.AddSystem(std::make_unique<TweenManager>());
}

SequencePtr Tweens::Sequence() {
    return engine::Sequence::Create();
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback) {
    float unused = 0;
    // The zero duration leaves the delay as the only wait; `unused` just fixes the value type to
    // float.
    auto tween = To([] { return 0.0f; }, [](float) {}, unused, 0.0f);
    tween->SetDelay(delay).OnComplete(std::move(callback));
    return tween;
}

int Tweens::Kill(const Object* target, bool complete) {
    auto* manager = TweenManager::Active();
    return manager ? manager->Kill(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    auto* manager = TweenManager::Active();
    return manager ? manager->KillAll(complete) : 0;
}

int Tweens::KillById(int id, bool complete) {
    auto* manager = TweenManager::Active();
    return manager ? manager->KillById(id, complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    auto* manager = TweenManager::Active();
    return manager && manager->IsTweening(target);
}

}  // namespace engine
