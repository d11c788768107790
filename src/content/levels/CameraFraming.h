#pragma once

#include <vector>

#include "platform/MathTypes.h"

namespace content {

struct CameraPose {
    engine::Vector3 position{0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

// Where a portrait camera stands to show a set of points whole: looking along -from at their
// middle, far enough back that they fill `fill` of the screen's width (or of its height, when that
// is the tighter one), and never nearer than `nearest`.
class CameraFraming {
  public:
    static constexpr float kFieldOfView = 60;  // vertical, degrees
    static constexpr float kAspect = 1080.0f / 1920.0f;

    static CameraPose Frame(const std::vector<engine::Vector3>& points, const engine::Vector3& from,
                            float fill, float nearest = 1.2f);
};

}  // namespace content
