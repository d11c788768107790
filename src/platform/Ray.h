#pragma once

#include "platform/MathTypes.h"

namespace engine {

// A half line; direction is normalised by whoever builds it.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
