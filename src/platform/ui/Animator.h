#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {

// Boolean parameters that scene content turns into visible changes: a transition bound to a
// parameter taking a value plays over its duration, sampled with the progress 0..1 each frame,
// and calls its end callback once when it reaches 1. Changing the parameter again stops its
// running transitions where they are.
class Animator : public Component {
  public:
    struct Transition {
        std::string parameter;
        bool value = true;
        float duration = 0.3f;
        std::function<void(float progress)> sample;
        std::function<void()> onComplete;
    };

    float speed = 1;
    bool useUnscaledTime = false;

    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool HasParameter(const std::string& name) const { return bools_.count(name) != 0; }
    // Declares a parameter with its starting value (SetBool does too).
    void AddParameter(const std::string& name, bool initial = false) { bools_.emplace(name, initial); }

    void AddTransition(Transition transition);
    void OnBool(const std::string& name, bool value, float duration, std::function<void(float)> sample,
                std::function<void()> onComplete = {});
    bool IsPlaying(const std::string& name) const;
    // Progress of the parameter's running transition, 1 when none runs.
    float Progress(const std::string& name) const;

    void Update() override;

  private:
    struct Playing {
        size_t transition;
        float elapsed = 0;
    };
    std::map<std::string, bool> bools_;
    std::vector<Transition> transitions_;
    std::vector<Playing> playing_;
};

}  // namespace engine
