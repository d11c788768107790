#pragma once

#include "platform/Component.h"

namespace content {

// Turns its object about the screen axis for ever: glows and bursts behind rewards.
class Spinner : public engine::Component {
  public:
    float degreesPerSecond = 30;

    void Update() override;
};

}  // namespace content
