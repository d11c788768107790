#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"

namespace engine {

class Engine;
class Object;

// The game's door to tweening: install the manager, tween any value, build sequences, kill by
// target. Shortcuts for transforms, UI and audio live in TransformTweens.h, UiTweens.h and
// AudioTweens.h.
struct Tweens {
    static void Install(Engine& engine);

    // From getter() at the first tick to `end` in `duration` seconds. Without a target the tween
    // lives until it ends or its scene unloads: give the object the lambdas point into.
    template <typename T, typename Getter, typename Setter>
    static std::shared_ptr<ValueTween<T>> To(Getter getter, Setter setter, const T& end, float duration) {
        return ValueTween<T>::Create(std::move(getter), std::move(setter), end, duration);
    }
    template <typename T, typename Getter, typename Setter>
    static std::shared_ptr<ValueTween<T>> To(const Object* target, Getter getter, Setter setter, const T& end,
                                             float duration) {
        auto tween = To(std::move(getter), std::move(setter), end, duration);
        tween->SetTarget(target);
        return tween;
    }

    static SequencePtr Sequence();
    // Runs `callback` after `delay` seconds; a tween with nothing to animate.
    static TweenPtr DelayedCall(float delay, std::function<void()> callback);

    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int KillById(int id, bool complete = false);
    static bool IsTweening(const Object* target);
};

}  // namespace engine
