/*
 * Moves, wraps, eases and compares floats, with angles in degrees. The angle functions reduce a
 * difference through Repeat to take the shorter way round. No state is held here: SmoothDamp's
 * velocity belongs to the caller, who passes the same variable on each step.
 */
#include "platform/Mathf.h"

#include <algorithm>

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Floor makes negative input wrap upwards: Repeat(-30, 360) gives -30 + 360 = 330. The length must
// not be zero.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a doubled period: for t = 5 and length = 3 the result is 3 - |5 - 3| = 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340, then becomes
// -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Unwraps the target next to current (350 towards 10 aims at 370), so the result can leave the
    // 0 to 360 range.
    target = current + delta;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x with a polynomial.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the distance: with maxSpeed 10 and smoothTime 0.5, a target 20
    // away is treated as 5 away.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Tests against the real target, as the clamp may have moved the working one; a step that
    // passes it lands on it.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// The tolerance grows with the larger magnitude, about 0.001 near 1000, and Epsilon sets its floor
// near zero.
bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace engine
