/*
 * Implements the vector, rotation and colour helpers as stateless functions over glm types, taking
 * and returning angles in degrees while the trigonometry runs in radians. Vec3::Normalized answers
 * a near-zero vector with zero, and the rotation builders turn that zero into the identity.
 * Quat::Euler composes three AngleAxis turns in the order Quat::EulerAngles takes apart, so the
 * two have to change together. Slerp and RotateTowards both end in SlerpUnclamped, which picks the
 * shorter arc.
 */
#include "platform/VectorMath.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"

namespace engine {

float Vec3::Magnitude(const Vector3& v) {
    return std::sqrt(glm::dot(v, v));
}

Vector3 Vec3::Normalized(const Vector3& v) {
    float m = Magnitude(v);
    // The exact zero returned here is a signal: AngleAxis, LookRotation and FromToRotation compare
    // against it to detect a missing direction.
    return m > 1e-5f ? v / m : Vector3(0);
}

float Vec3::Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

Vector3 Vec3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 Vec3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = glm::dot(d, d);
    // Snapping to the target prevents overshoot, and the zero test keeps the division below
    // defined even for a negative step. A negative step moves away: from 0 towards 10 with -2
    // gives -2.
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = std::sqrt(sq);
    return current + d / dist * maxDistanceDelta;
}

float Vec3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    float dot = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // With from = x, to = y and axis = z the cross product is +z, giving +90; swapping from and to
    // gives -90. A cross product perpendicular to the axis counts as positive.
    float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

Vector3 Vec3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = glm::dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return Vector3(0);
    // Dividing by the squared length means onNormal need not be a unit vector: v = (3,4,0) on
    // (2,0,0) gives 2 * 6 / 4 = 3 along x.
    return onNormal * glm::dot(v, onNormal) / sq;
}

Vector3 Vec3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vec3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = glm::dot(v, v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

bool Vec3::Approximately(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

float Vec2::Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}

Vector2 Vec2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float sq = glm::dot(d, d);
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector2 Vec2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

bool Vec2::Approximately(const Vector2& a, const Vector2& b) {
    Vector2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Quaternion Quat::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec3::Normalized(axis);
    if (n == Vector3(0)) return kIdentity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Quat::Euler(float x, float y, float z) {
    // Read right to left: the z turn applies first, then x, then y.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below, while 725 becomes
    // 5.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    // Tiny negative angles would otherwise read back as 360.
    if (r > 359.9999f) r = 0;
    return r;
}
}  // namespace

Vector3 Quat::EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
    float r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
    // In this product r12 is -sin(x), so x comes back within -90..90 before wrapping.
    float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = +-90 the cosine of x vanishes and y and z turn about the same line, so only their
    // combination is recoverable. The other branch puts it all in y: Euler(90, 30, 10) is the same
    // rotation as Euler(90, 20, 0).
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(r02, r22);
        z = std::atan2(r10, r11);
    } else {
        float r00 = m[0][0], r20 = m[0][2];
        y = std::atan2(-r20, r00);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion Quat::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec3::Normalized(forward);
    if (f == Vector3(0)) return kIdentity;
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // forward is parallel to up: any right vector perpendicular to forward will do.
        r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kForward, f);
    }
    // The cross product of non-perpendicular vectors is shorter than 1, so r needs normalising; u
    // is then already unit length. Forward is kept exactly and up only approximately.
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Quat::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return kIdentity;
    float d = glm::dot(a, b);
    if (d > 0.999999f) return kIdentity;
    if (d < -0.999999f) {
        // Opposite vectors have no unique turning axis, so any perpendicular one serves; kUp steps
        // in when a lies along kRight.
        Vector3 axis = glm::cross(kRight, a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    Vector3 axis = glm::cross(a, b);
    // s is twice the cosine of the half angle. Perpendicular inputs give d = 0, s = 1.414 and w =
    // 0.707, a 90 degree turn.
    float s = std::sqrt((1 + d) * 2);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quaternion Quat::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosTheta = glm::dot(a, b);
    // q and -q are the same rotation; flipping one end avoids going the long way round.
    if (cosTheta < 0) {
        end = -b;
        cosTheta = -cosTheta;
    }
    // Below about 3.6 degrees of rotation sin(theta) gets too small to divide by, so a normalised
    // straight blend is used.
    if (cosTheta > 0.9995f) return glm::normalize(a + (end - a) * t);
    float theta = std::acos(std::min(cosTheta, 1.0f));
    float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1 - t) * theta) / s) + end * (std::sin(t * theta) / s));
}

Quaternion Quat::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quat::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion end = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1 - t) + end * t);
}

float Quat::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Differences under
    // roughly 0.16 degrees read as 0, which makes RotateTowards return its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quat::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    // With 90 degrees to go and a step of 30, t is 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

bool Quat::Approximately(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b) > 1.0f - 1e-6f;
}

Color ColorUtil::Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

bool ColorUtil::Approximately(const Color& a, const Color& b) {
    Color d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Color ColorUtil::FromHex(unsigned rgba) {
    // Red sits in the top byte and alpha in the lowest: 0xFF8000FF gives (1, 0.502, 0, 1).
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
}

}  // namespace engine
