#pragma once

#include "platform/MathTypes.h"

namespace engine {

// One corner of the textured, coloured triangles that UI, particles and lines are made of.
struct SpriteVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color color{1};
};

}  // namespace engine
