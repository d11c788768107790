#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tweener.h"

namespace engine {

// Tweens whatever a getter reads and a setter writes, from the value at the first tick to `end`.
// T needs + - and * float (float, glm vectors, colours).
template <typename T>
class ValueTween : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    static std::shared_ptr<ValueTween> Create(Getter getter, Setter setter, const T& end, float duration) {
        std::shared_ptr<ValueTween> tween(
            new ValueTween(std::move(getter), std::move(setter), end, duration));
        tween->Register();
        return tween;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Startup() override {
        start_ = getter_();
        if (IsRelative()) end_ = start_ + end_;
    }

    void Apply(int cycle, float eased) override {
        if (loopType() == LoopType::Incremental && cycle > 0) {
            T change = end_ - start_;
            setter_(start_ + change * (static_cast<float>(cycle) + eased));
            return;
        }
        // Not start + (end - start) * 1: that can miss the end value by a rounding step.
        if (eased == 1.0f)
            setter_(end_);
        else if (eased == 0.0f)
            setter_(start_);
        else
            setter_(start_ + (end_ - start_) * eased);
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine
