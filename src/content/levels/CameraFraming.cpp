/*
 * Finds the box around the points, looks at its middle from the given direction, and backs away
 * until the most demanding point fits.
 */
#include "content/levels/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/VectorMath.h"

using engine::Vector3;

namespace content {

CameraPose CameraFraming::Frame(const std::vector<Vector3>& points, const Vector3& from, float fill,
                                float nearest) {
    // The box starts inside out so that the first point sets both corners; with no points the
    // origin is used.
    Vector3 lo(1e9f), hi(-1e9f);
    for (const Vector3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vector3 centre = points.empty() ? Vector3(0) : (lo + hi) * 0.5f;
    Vector3 back = glm::length(from) > 1e-4f ? glm::normalize(from) : Vector3(0, 0, 1);
    Vector3 forward = -back;
    engine::Quaternion rotation = engine::Quat::LookRotation(forward, engine::kUp);
    Vector3 right = rotation * engine::kRight;
    Vector3 up = rotation * engine::kUp;

    float tanV = std::tan(glm::radians(kFieldOfView * 0.5f)) * fill;
    float tanH = tanV * kAspect;
    float distance = nearest;
    // Each point needs the camera at least this far from the centre for its offset to fit.
    for (const Vector3& p : points) {
        // A point nearer the camera has negative depth and needs more room. With fill 0.8, tanH is
        // about 0.26: a point 1 to the side needs 3.85, or 4.35 if it is 0.5 nearer.
        Vector3 d = p - centre;
        float depth = glm::dot(d, forward);
        distance = std::max(distance, std::abs(glm::dot(d, right)) / tanH - depth);
        distance = std::max(distance, std::abs(glm::dot(d, up)) / tanV - depth);
    }
    return {centre + back * distance, rotation};
}

}  // namespace content
