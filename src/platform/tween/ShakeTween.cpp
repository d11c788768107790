/*
 * Plays a random shake or a swinging punch as a path of offsets around a vector's start value.
 * Create stores the settings and registers the tween; Startup later reads the start value and
 * builds the whole path, and Apply only interpolates along it. Random numbers are drawn in
 * Startup, so the order in which tweens start decides which numbers each one gets.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/VectorMath.h"

namespace engine {
namespace {

Vector3 RandomUnit(bool flat) {
    float angle = Random::Range(0.0f, 360.0f);
    // Flat directions stay in the xy plane: the right vector turned about the forward axis.
    if (flat) return Quat::AngleAxis(angle, kForward) * kRight;
    // A uniform height plus a uniform angle spreads directions evenly over the sphere; max keeps
    // rounding from passing a negative number to sqrt.
    float z = Random::Range(-1.0f, 1.0f);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    float a = glm::radians(angle);
    return {r * std::cos(a), r * std::sin(a), z};
}

// The direction opposite `previous`, turned by up to `randomness` degrees.
Vector3 NextDirection(const Vector3& previous, float randomness, bool flat) {
    float turn = Random::Range(-randomness, randomness);
    Vector3 axis = kForward;
    if (!flat) {
        // An axis perpendicular to previous makes the angle away from the opposite direction
        // exactly the turn. Parallel vectors give no such axis, hence the two fallbacks.
        axis = Vec3::Normalized(Vec3::Cross(previous, RandomUnit(false)));
        if (Vec3::Magnitude(axis) < 0.5f) axis = Vec3::Normalized(Vec3::Cross(previous, kUp));
        if (Vec3::Magnitude(axis) < 0.5f) axis = kRight;
    }
    return Quat::AngleAxis(turn, axis) * -previous;
}

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration)
    : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)) {
    ease_ = Ease::Linear;  // the points are the motion; an ease would bunch them up
}

std::shared_ptr<ShakeTween> ShakeTween::Create(Getter getter, Setter setter, float duration,
                                               const Shake& shake) {
    std::shared_ptr<ShakeTween> tween(new ShakeTween(std::move(getter), std::move(setter), duration));
    tween->shake_ = shake;
    tween->Register();
    return tween;
}

std::shared_ptr<ShakeTween> ShakeTween::Create(Getter getter, Setter setter, float duration,
                                               const Punch& punch) {
    std::shared_ptr<ShakeTween> tween(new ShakeTween(std::move(getter), std::move(setter), duration));
    tween->isPunch_ = true;
    tween->punch_ = punch;
    tween->Register();
    return tween;
}

// Counts segments, so the path holds one point more: vibrato 10 over 0.5 s gives 5 segments and 6
// points. The minimum of 2 leaves at least one point between the two zeros.
int ShakeTween::PointCount(int vibrato) const {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * Duration())));
}

void ShakeTween::Startup() {
    start_ = getter_();
    points_.clear();
    if (isPunch_)
        BuildPunch();
    else
        BuildShake();
}

void ShakeTween::BuildShake() {
    int n = PointCount(shake_.vibrato);
    bool flat = shake_.strength.z == 0;
    float randomness = std::clamp(shake_.randomness, 0.0f, 180.0f);
    points_.push_back(Vector3(0));
    Vector3 direction = RandomUnit(flat);
    for (int i = 1; i < n; ++i) {
        float fade = shake_.fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        points_.push_back(direction * shake_.strength * fade);
        direction = NextDirection(direction, randomness, flat);
    }
    points_.push_back(Vector3(0));
}

void ShakeTween::BuildPunch() {
    int n = PointCount(punch_.vibrato);
    points_.push_back(Vector3(0));
    for (int i = 1; i < n; ++i) {
        float fade = static_cast<float>(n - i) / static_cast<float>(n);
        // Elasticity scales only the backward swings. With 5 segments and elasticity 0.5 the
        // factors are 0.8, -0.3, 0.4, -0.1.
        float swing = i % 2 == 1 ? 1.0f : -punch_.elasticity;
        points_.push_back(punch_.direction * swing * fade);
    }
    points_.push_back(Vector3(0));
}

void ShakeTween::Apply(int cycle, float eased) {
    if (points_.size() < 2) return;
    float segments = static_cast<float>(points_.size() - 1);
    float at = std::clamp(eased, 0.0f, 1.0f) * segments;
    // With 5 segments, eased 0.5 gives 2.5: halfway from point 2 to point 3. The cap keeps i + 1
    // inside the path.
    size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
    Vector3 offset = eased >= 1.0f
                         ? Vector3(0)
                         : Vec3::LerpUnclamped(points_[i], points_[i + 1], at - static_cast<float>(i));
    Vector3 value = start_ + offset;
    bool snapping = isPunch_ ? punch_.snapping : shake_.snapping;
    // Rounds the final value, not the offset; the end value below stays unrounded.
    if (snapping) value = glm::round(value);
    setter_(eased >= 1.0f ? start_ : value);
}

}  // namespace engine
