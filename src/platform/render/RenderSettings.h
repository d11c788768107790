#pragma once

#include "platform/MathTypes.h"

namespace engine {

// Scene-wide lighting: a hemisphere ambient, sky colour above, ground colour below.
class RenderSettings {
  public:
    static Color ambientSkyColor;
    static Color ambientGroundColor;
    static float ambientIntensity;
    // Sets both hemisphere colours to one flat ambient.
    static void SetAmbientLight(const Color& c);
    static void Reset();
};

}  // namespace engine
