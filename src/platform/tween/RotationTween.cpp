/*
 * Animates a rotation through a getter and a setter. Create stores the end and registers the
 * tween, Startup reads the start and settles the end as both angles and quaternion, and Apply
 * interpolates in one form or the other.
 */
#include "platform/tween/RotationTween.h"

#include "platform/VectorMath.h"

namespace engine {

RotationTween::RotationTween(Getter getter, Setter setter, float duration, RotateMode mode)
    : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), mode_(mode) {}

std::shared_ptr<RotationTween> RotationTween::Create(Getter getter, Setter setter, const Vector3& endEuler,
                                                     float duration, RotateMode mode) {
    std::shared_ptr<RotationTween> tween(
        new RotationTween(std::move(getter), std::move(setter), duration, mode));
    tween->endEuler_ = endEuler;
    tween->Register();
    return tween;
}

std::shared_ptr<RotationTween> RotationTween::Create(Getter getter, Setter setter, const Quaternion& end,
                                                     float duration) {
    std::shared_ptr<RotationTween> tween(
        new RotationTween(std::move(getter), std::move(setter), duration, RotateMode::Fast));
    tween->byQuaternion_ = true;
    tween->end_ = glm::normalize(end);
    tween->Register();
    return tween;
}

void RotationTween::Startup() {
    start_ = getter_();
    startEuler_ = Quat::EulerAngles(start_);
    if (byQuaternion_) {
        // The given turn is applied in the start rotation's own frame, whereas the Euler form
        // below adds angle to angle.
        if (IsRelative()) end_ = start_ * end_;
        endEuler_ = Quat::EulerAngles(end_);
        return;
    }
    // This overwrites the given angles, so a second run would add the start again.
    if (IsRelative()) endEuler_ += startEuler_;
    end_ = Quat::Euler(endEuler_);
}

void RotationTween::Apply(int cycle, float eased) {
    bool incremental = loopType() == LoopType::Incremental && cycle > 0;
    // A slerp between two quaternions can't express whole turns or a growing sum, so these cases
    // lerp the angles. With a change of 90 degrees, cycle 2 and eased 0.5, k is 2.5 and the angle
    // is start + 225.
    if (mode_ == RotateMode::FastBeyond360 || incremental) {
        Vector3 change = endEuler_ - startEuler_;
        float k = incremental ? static_cast<float>(cycle) + eased : eased;
        setter_(eased == 1.0f && !incremental ? end_ : Quat::Euler(startEuler_ + change * k));
        return;
    }
    // The ends are set as stored, free of rounding from the interpolation.
    if (eased == 1.0f)
        setter_(end_);
    else if (eased == 0.0f)
        setter_(start_);
    else
        setter_(Quat::SlerpUnclamped(start_, end_, eased));
}

}  // namespace engine
