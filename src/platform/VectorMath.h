/*
 * Declares helpers for vectors, rotations and colours as static functions grouped in structs that
 * hold no data, plus a set of named colours. Single-expression formulas are inline here, while
 * those with edge cases live in VectorMath.cpp. Angles are in degrees, and the interpolating
 * functions clamp t to 0..1 unless their name says Unclamped.
 */
#pragma once

#include "platform/MathTypes.h"

namespace engine {

struct Vec3 {
    static float Magnitude(const Vector3& v);
    static Vector3 Normalized(const Vector3& v);  // zero for a tiny vector
    static float Distance(const Vector3& a, const Vector3& b);
    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // Values of t outside 0..1 extrapolate: from 0 to 10 with t = 1.5 gives 15.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180
    // The size comes from Angle() and the sign from the side of axis on which the turn lies, so
    // the range is -180..180.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // Subtracts the part along the normal; a zero normal removes nothing and returns v unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
    // Equal when closer than 1e-5.
    static bool Approximately(const Vector3& a, const Vector3& b);
};

struct Vec2 {
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static bool Approximately(const Vector2& a, const Vector2& b);
};

struct Quat {
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles in [0, 360) that Euler() turns back into the same rotation.
    static Vector3 EulerAngles(const Quaternion& q);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // up is only a hint: it need not be perpendicular to forward, and a fallback is chosen when
    // the two are parallel.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Takes the shorter way like Slerp, but the turning speed varies a little over t.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);  // normalised
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // glm divides by the squared length, so a non-unit q is inverted correctly too; a zero one has
    // no inverse.
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
    static float Angle(const Quaternion& a, const Quaternion& b);  // degrees
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
    // Equal when their dot product exceeds 1 - 1e-6.
    static bool Approximately(const Quaternion& a, const Quaternion& b);
    // Expects a unit quaternion; any other length distorts the result instead of purely rotating
    // it.
    static Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
};

struct ColorUtil {
    static Color Lerp(const Color& a, const Color& b, float t);
    static bool Approximately(const Color& a, const Color& b);
    static Color FromHex(unsigned rgba);
    // c is a copy, so the caller's colour stays as it was.
    static Color WithAlpha(Color c, float a) {
        c.a = a;
        return c;
    }
};

// Components are red, green, blue and alpha.
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace engine
