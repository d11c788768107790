#pragma once

#include "platform/MathTypes.h"

namespace engine {

// What a post-processing volume does to the cameras' picture before the UI is drawn over it.
struct PostProcessProfile {
    // Gaussian blur of the 3D picture: how many blur rounds run over the quarter-size copy (0: no
    // blur) and how far apart, in texels of that copy, the taps of one round sit.
    int blurIterations = 0;
    float blurSpread = 1.5f;
    Color tint{1, 1, 1, 1};  // multiplies the blurred picture

    bool blurs() const { return blurIterations > 0 && blurSpread > 0; }
};

}  // namespace engine
