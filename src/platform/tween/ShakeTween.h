#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/MathTypes.h"
#include "platform/tween/Tweener.h"

namespace engine {

// Shakes or punches a vector around its start value and returns to it exactly at the end.
// A shake visits about vibrato x duration random points, each roughly opposite the last (randomness:
// how many degrees it may stray from opposite); a punch swings along one direction, each swing
// `elasticity` times the one before in the other direction. Points come from engine::Random, so a
// seeded run shakes the same way every time.
class ShakeTween : public Tweener {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    struct Shake {
        Vector3 strength{1};
        int vibrato = 10;
        float randomness = 90;
        bool snapping = false;
        bool fadeOut = true;
    };
    struct Punch {
        Vector3 direction{1};
        int vibrato = 10;
        float elasticity = 1;
        bool snapping = false;
    };

    static std::shared_ptr<ShakeTween> Create(Getter getter, Setter setter, float duration,
                                              const Shake& shake);
    static std::shared_ptr<ShakeTween> Create(Getter getter, Setter setter, float duration,
                                              const Punch& punch);

    // The offsets from the start value, first and last zero; filled on the first tick.
    const std::vector<Vector3>& points() const { return points_; }

  private:
    ShakeTween(Getter getter, Setter setter, float duration);
    void Startup() override;
    void Apply(int cycle, float eased) override;
    int PointCount(int vibrato) const;
    void BuildShake();
    void BuildPunch();

    Getter getter_;
    Setter setter_;
    bool isPunch_ = false;
    Shake shake_;
    Punch punch_;
    Vector3 start_{0};
    std::vector<Vector3> points_;
};

}  // namespace engine
