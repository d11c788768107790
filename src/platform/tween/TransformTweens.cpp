/*
 * Builds tweens that drive a transform's position, rotation or scale. Each shortcut picks an
 * accessor pair and hands it to a helper or straight to RotationTween, whose lambdas keep a plain
 * pointer to the transform. Setting the game object as target is what stops the tween once that
 * object is gone, so a new shortcut must go through Targeted as well. Nothing is read from the
 * transform here; the getters run when the tween starts.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// Takes and returns the concrete pointer type, because SetTarget returns only a Tween& and callers
// would lose the derived class.
template <typename TweenPtrT>
TweenPtrT Targeted(TweenPtrT tween, Transform& t) {
    tween->SetTarget(t.gameObject());
    return tween;
}

// One axis (0 x, 1 y, 2 z) of a vector property, written back without touching the other two.
template <typename Get, typename Set>
FloatTween AxisTween(Transform& t, int axis, float to, float duration, Get get, Set set) {
    // The lambdas outlive this call, so they capture a pointer to the transform and copies of get
    // and set.
    Transform* tp = &t;
    return Targeted(Tweens::To([tp, axis, get] { return get(*tp)[axis]; },
                               [tp, axis, get, set](float v) {
                                   // The vector is read afresh on each write. An x tween and a y
                                   // tween on one transform can therefore run together: each puts
                                   // back the other's latest value instead of a stale copy from
                                   // its own start.
                                   Vector3 value = get(*tp);
                                   value[axis] = v;
                                   set(*tp, value);
                               },
                               to, duration),
                    t);
}

// These free functions give the Transform accessors one common signature, so the helpers below can
// take any property as a pair of function pointers.
Vector3 Position(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, const Vector3& v) {
    t.SetPosition(v);
}
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const Vector3& v) {
    t.SetLocalPosition(v);
}
Vector3 LocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, const Vector3& v) {
    t.SetLocalScale(v);
}

// Tweens the whole vector, so unlike AxisTween it overwrites all three components on each write.
// Get and set must name the same property, or the tween would start from one value and write
// another.
Vector3Tween VectorTween(Transform& t, const Vector3& to, float duration, Vector3 (*get)(const Transform&),
                         void (*set)(Transform&, const Vector3&)) {
    Transform* tp = &t;
    return Targeted(Tweens::To([tp, get] { return get(*tp); }, [tp, set](const Vector3& v) { set(*tp, v); },
                               to, duration),
                    t);
}

// The getter is called once, at the start; after that each write is that start value plus an
// offset. Changes other code makes to the same property during the shake are overwritten, and two
// shakes on one property do not add up.
std::shared_ptr<ShakeTween> ShakeOf(Transform& t, float duration, const ShakeTween::Shake& shake,
                                    Vector3 (*get)(const Transform&),
                                    void (*set)(Transform&, const Vector3&)) {
    Transform* tp = &t;
    return Targeted(ShakeTween::Create([tp, get] { return get(*tp); },
                                       [tp, set](const Vector3& v) { set(*tp, v); }, duration, shake),
                    t);
}

// Same wiring as ShakeOf, but the Punch argument selects the other Create overload, which builds
// swings along one line without random numbers.
std::shared_ptr<ShakeTween> PunchOf(Transform& t, float duration, const ShakeTween::Punch& punch,
                                    Vector3 (*get)(const Transform&),
                                    void (*set)(Transform&, const Vector3&)) {
    Transform* tp = &t;
    return Targeted(ShakeTween::Create([tp, get] { return get(*tp); },
                                       [tp, set](const Vector3& v) { set(*tp, v); }, duration, punch),
                    t);
}

// Shakes and punches of the rotation add their offsets to the three Euler angles separately. The
// start angles are kept by the tween, so angles that read back in another form after a write do
// not disturb the motion.
Vector3 LocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
void SetLocalEuler(Transform& t, const Vector3& v) {
    t.SetLocalEulerAngles(v);
}

}  // namespace

Vector3Tween DOMove(Transform& t, const Vector3& to, float duration) {
    return VectorTween(t, to, duration, Position, SetPosition);
}
// The axis index picks the component: 0 is x, 1 is y, 2 is z. World position goes in and out, so
// under a rotated parent this may change several local components.
FloatTween DOMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, 0, to, duration, Position, SetPosition);
}
FloatTween DOMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, 1, to, duration, Position, SetPosition);
}
FloatTween DOMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, 2, to, duration, Position, SetPosition);
}

// Works relative to the parent, so a parent that moves meanwhile carries the motion along.
Vector3Tween DOLocalMove(Transform& t, const Vector3& to, float duration) {
    return VectorTween(t, to, duration, LocalPosition, SetLocalPosition);
}
FloatTween DOLocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, 0, to, duration, LocalPosition, SetLocalPosition);
}
FloatTween DOLocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, 1, to, duration, LocalPosition, SetLocalPosition);
}
FloatTween DOLocalMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, 2, to, duration, LocalPosition, SetLocalPosition);
}

// Reads and writes the world rotation. The Euler target and the mode go to RotationTween
// unchanged; nothing is converted here.
std::shared_ptr<RotationTween> DORotate(Transform& t, const Vector3& to, float duration, RotateMode mode) {
    Transform* tp = &t;
    return Targeted(
        RotationTween::Create([tp] { return tp->rotation(); },
                              [tp](const Quaternion& q) { tp->SetRotation(q); }, to, duration, mode),
        t);
}

// Getter and setter must both be the local ones: mixing local and world rotation would make a
// child of a rotated parent jump at the start.
std::shared_ptr<RotationTween> DOLocalRotate(Transform& t, const Vector3& to, float duration,
                                             RotateMode mode) {
    Transform* tp = &t;
    return Targeted(
        RotationTween::Create([tp] { return tp->localRotation(); },
                              [tp](const Quaternion& q) { tp->SetLocalRotation(q); }, to, duration, mode),
        t);
}

// Uses the Create overload without a mode, since a quaternion names an orientation and not a
// number of turns.
std::shared_ptr<RotationTween> DORotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    Transform* tp = &t;
    return Targeted(RotationTween::Create([tp] { return tp->rotation(); },
                                          [tp](const Quaternion& q) { tp->SetRotation(q); }, to, duration),
                    t);
}

std::shared_ptr<RotationTween> DOLocalRotateQuaternion(Transform& t, const Quaternion& to, float duration) {
    Transform* tp = &t;
    return Targeted(
        RotationTween::Create([tp] { return tp->localRotation(); },
                              [tp](const Quaternion& q) { tp->SetLocalRotation(q); }, to, duration),
        t);
}

Vector3Tween DOScale(Transform& t, const Vector3& to, float duration) {
    return VectorTween(t, to, duration, LocalScale, SetLocalScale);
}
// Spreads one factor over the axes: 1.2 becomes (1.2, 1.2, 1.2). The vector overload does the
// rest, so only one tween is made.
Vector3Tween DOScale(Transform& t, float to, float duration) {
    return DOScale(t, Vector3(to), duration);
}
FloatTween DOScaleX(Transform& t, float to, float duration) {
    return AxisTween(t, 0, to, duration, LocalScale, SetLocalScale);
}
FloatTween DOScaleY(Transform& t, float to, float duration) {
    return AxisTween(t, 1, to, duration, LocalScale, SetLocalScale);
}
FloatTween DOScaleZ(Transform& t, float to, float duration) {
    return AxisTween(t, 2, to, duration, LocalScale, SetLocalScale);
}

std::shared_ptr<ShakeTween> DOShakePosition(Transform& t, float duration, const Vector3& strength,
                                            int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The braces fill ShakeTween::Shake in field order. Snapping and fadeOut are both bool, so
    // swapping them would compile and silently change the motion.
    return ShakeOf(t, duration, {strength, vibrato, randomness, snapping, fadeOut}, LocalPosition,
                   SetLocalPosition);
}

std::shared_ptr<ShakeTween> DOShakePosition(Transform& t, float duration, float strength, int vibrato,
                                            float randomness, bool snapping, bool fadeOut) {
    // A nonzero strength here also sets z, so the shake moves in three dimensions. For a shake in
    // the xy plane, call the vector overload with z = 0, which makes BuildShake choose flat
    // directions.
    return DOShakePosition(t, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}

std::shared_ptr<ShakeTween> DOShakeRotation(Transform& t, float duration, const Vector3& strength,
                                            int vibrato, float randomness, bool fadeOut) {
    // Snapping is fixed to false: rounding would make the angles move in whole steps.
    return ShakeOf(t, duration, {strength, vibrato, randomness, false, fadeOut}, LocalEuler, SetLocalEuler);
}

std::shared_ptr<ShakeTween> DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato,
                                         float randomness, bool fadeOut) {
    // Without snapping here too; rounding would turn a scale of 1.2 into 1.
    return ShakeOf(t, duration, {strength, vibrato, randomness, false, fadeOut}, LocalScale, SetLocalScale);
}

std::shared_ptr<ShakeTween> DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato,
                                            float elasticity, bool snapping) {
    // The braces follow the field order of ShakeTween::Punch: direction, vibrato, elasticity,
    // snapping.
    return PunchOf(t, duration, {punch, vibrato, elasticity, snapping}, LocalPosition, SetLocalPosition);
}

std::shared_ptr<ShakeTween> DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato,
                                            float elasticity) {
    return PunchOf(t, duration, {punch, vibrato, elasticity, false}, LocalEuler, SetLocalEuler);
}

std::shared_ptr<ShakeTween> DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato,
                                         float elasticity) {
    return PunchOf(t, duration, {punch, vibrato, elasticity, false}, LocalScale, SetLocalScale);
}

int DOKill(Transform& t, bool complete) {
    // The key is the game object, not the transform, so tweens that other code aimed at the same
    // object match as well.
    return Tweens::Kill(t.gameObject(), complete);
}

}  // namespace engine
