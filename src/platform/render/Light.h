#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

enum class LightType { Directional };

// A sun: shines along its transform's forward. The renderer uses the brightest enabled one.
class Light : public Component {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1};
    float intensity = 1;

    Vector3 direction() const;  // the way the light travels, world space
    static Light* Brightest();
};

}  // namespace engine
