/*
 * Declares one-call tweens for moving, turning, scaling, shaking and punching a transform. Each
 * call returns a shared pointer to a tween that is already registered, so the result may be
 * dropped or kept for chaining settings and callbacks. Delay, loops, ease and relative mode must
 * be set before the tween starts or joins a sequence.
 */
#pragma once

#include <memory>

#include "platform/MathTypes.h"
#include "platform/tween/Ease.h"

namespace engine {

// Forward declarations are enough to hold or drop the returned pointers; calling a method on one
// needs the header of its class.
class Transform;
class Tween;
class RotationTween;
class ShakeTween;
template <typename T>
class ValueTween;

// Tween shortcuts for transforms. Every tween targets the transform's game object: it dies with
// it and DOKill(transform) or Tweens::Kill(gameObject) stops it. Single-axis moves leave the other
// axes free for other code.
using Vector3Tween = std::shared_ptr<ValueTween<Vector3>>;
using FloatTween = std::shared_ptr<ValueTween<float>>;

Vector3Tween DOMove(Transform& t, const Vector3& to, float duration);
FloatTween DOMoveX(Transform& t, float to, float duration);
FloatTween DOMoveY(Transform& t, float to, float duration);
FloatTween DOMoveZ(Transform& t, float to, float duration);
// Local variants work relative to the parent, the ones above in world space.
Vector3Tween DOLocalMove(Transform& t, const Vector3& to, float duration);
FloatTween DOLocalMoveX(Transform& t, float to, float duration);
FloatTween DOLocalMoveY(Transform& t, float to, float duration);
FloatTween DOLocalMoveZ(Transform& t, float to, float duration);

// Euler angles in degrees.
std::shared_ptr<RotationTween> DORotate(Transform& t, const Vector3& to, float duration,
                                        RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTween> DOLocalRotate(Transform& t, const Vector3& to, float duration,
                                             RotateMode mode = RotateMode::Fast);
// Takes a finished orientation, so there is no RotateMode to choose.
std::shared_ptr<RotationTween> DORotateQuaternion(Transform& t, const Quaternion& to, float duration);
std::shared_ptr<RotationTween> DOLocalRotateQuaternion(Transform& t, const Quaternion& to, float duration);

Vector3Tween DOScale(Transform& t, const Vector3& to, float duration);
// Same factor on all three axes.
Vector3Tween DOScale(Transform& t, float to, float duration);
FloatTween DOScaleX(Transform& t, float to, float duration);
FloatTween DOScaleY(Transform& t, float to, float duration);
FloatTween DOScaleZ(Transform& t, float to, float duration);

// Shakes of the local position, local Euler angles or local scale; they end where they began.
std::shared_ptr<ShakeTween> DOShakePosition(Transform& t, float duration, const Vector3& strength,
                                            int vibrato = 10, float randomness = 90, bool snapping = false,
                                            bool fadeOut = true);
// Only this overload has a default strength, so a call with just a duration lands here and shakes
// on all three axes.
std::shared_ptr<ShakeTween> DOShakePosition(Transform& t, float duration, float strength = 1,
                                            int vibrato = 10, float randomness = 90, bool snapping = false,
                                            bool fadeOut = true);
std::shared_ptr<ShakeTween> DOShakeRotation(Transform& t, float duration, const Vector3& strength,
                                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
std::shared_ptr<ShakeTween> DOShakeScale(Transform& t, float duration, const Vector3& strength,
                                         int vibrato = 10, float randomness = 90, bool fadeOut = true);
// The punch vector gives direction and size together. With the defaults and 1 s there are 10
// segments, so the first peak comes at 0.1 s and reaches 0.9 of the vector.
std::shared_ptr<ShakeTween> DOPunchPosition(Transform& t, const Vector3& punch, float duration,
                                            int vibrato = 10, float elasticity = 1, bool snapping = false);
std::shared_ptr<ShakeTween> DOPunchRotation(Transform& t, const Vector3& punch, float duration,
                                            int vibrato = 10, float elasticity = 1);
std::shared_ptr<ShakeTween> DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                                         float elasticity = 1);

// Without complete, Tween::Kill leaves the value where the last tick put it, which for a shake can
// be off its start. With complete, shakes and punches go back to their start value.
int DOKill(Transform& t, bool complete = false);

}  // namespace engine
