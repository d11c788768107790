#pragma once

#include <vector>

#include "platform/Component.h"

namespace content {

// Paper bits falling over the screen: every child drifts down and turns, and starts again at the
// top when it leaves the bottom.
class ConfettiRain : public engine::Component {
  public:
    float fallSpeed = 520;  // pixels per second
    float height = 1920;

    void Update() override;
};

}  // namespace content
