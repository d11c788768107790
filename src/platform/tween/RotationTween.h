#pragma once

#include <functional>
#include <memory>

#include "platform/MathTypes.h"
#include "platform/tween/Tweener.h"

namespace engine {

// Turns a rotation to Euler angles (degrees): the shortest way (Fast) or by lerping the angles
// themselves (FastBeyond360, so -360 about z is one whole turn). Relative adds the angles to the
// start angles.
class RotationTween : public Tweener {
  public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    static std::shared_ptr<RotationTween> Create(Getter getter, Setter setter, const Vector3& endEuler,
                                                 float duration, RotateMode mode);
    static std::shared_ptr<RotationTween> Create(Getter getter, Setter setter, const Quaternion& end,
                                                 float duration);

    RotateMode mode() const { return mode_; }

  private:
    RotationTween(Getter getter, Setter setter, float duration, RotateMode mode);
    void Startup() override;
    void Apply(int cycle, float eased) override;

    Getter getter_;
    Setter setter_;
    RotateMode mode_;
    bool byQuaternion_ = false;
    Vector3 endEuler_{0};
    Vector3 startEuler_{0};
    Quaternion start_{1, 0, 0, 0};
    Quaternion end_{1, 0, 0, 0};
};

}  // namespace engine
