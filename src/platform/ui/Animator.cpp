/*
 * Plays timed transitions when a boolean parameter takes a value. SetBool fills playing_ with
 * indices into transitions_, and Update advances their time, samples them and drops the finished
 * ones. Transitions are only ever appended, which keeps those indices valid.
 */
#include "platform/ui/Animator.h"

#include <algorithm>

#include "platform/Time.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    auto [it, added] = bools_.emplace(name, value);
    // Setting the same value again does not restart anything, but a parameter seen for the first
    // time starts its transitions even when set to false.
    if (!added && it->second == value) return;
    it->second = value;
    // Transitions for either value stop here, without a last sample or their end callback.
    std::erase_if(playing_, [&](const Playing& p) { return transitions_[p.transition].parameter == name; });
    for (size_t i = 0; i < transitions_.size(); ++i)
        if (transitions_[i].parameter == name && transitions_[i].value == value) playing_.push_back({i, 0});
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::OnBool(const std::string& name, bool value, float duration, std::function<void(float)> sample,
                      std::function<void()> onComplete) {
    // Declares the parameter as false if it is new; an existing value stays, and nothing starts
    // playing.
    bools_.emplace(name, false);
    AddTransition({name, value, duration, std::move(sample), std::move(onComplete)});
}

bool Animator::IsPlaying(const std::string& name) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p) { return transitions_[p.transition].parameter == name; });
}

float Animator::Progress(const std::string& name) const {
    for (const Playing& p : playing_) {
        const Transition& t = transitions_[p.transition];
        if (t.parameter == name) return t.duration > 0 ? std::min(1.0f, p.elapsed / t.duration) : 1.0f;
    }
    return 1;
}

void Animator::Update() {
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    // Callbacks may set parameters and so change the list: work on a copy.
    auto current = playing_;
    // Time advances before any callback runs, so a transition started by a callback begins at 0
    // and first advances next frame.
    for (Playing& p : playing_) p.elapsed += dt;
    for (const Playing& snapshot : current) {
        auto it = std::find_if(playing_.begin(), playing_.end(),
                               [&](const Playing& p) { return p.transition == snapshot.transition; });
        if (it == playing_.end()) continue;  // stopped by an earlier callback
        // Copies: a callback may add transitions and move the list.
        Transition t = transitions_[it->transition];
        // 0.15 s into 0.3 s gives 0.5; a zero duration finishes on its first update.
        float progress = t.duration > 0 ? std::min(1.0f, it->elapsed / t.duration) : 1.0f;
        // Removed before the callbacks, which may then restart this same transition; `it` must not
        // be used after this.
        if (progress >= 1) playing_.erase(it);
        if (t.sample) t.sample(progress);
        if (progress >= 1 && t.onComplete) t.onComplete();
    }
}

}  // namespace engine
