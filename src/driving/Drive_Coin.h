#pragma once

#include "platform/Component.h"

// A decorative coin of the free drive yard, turning on its own up axis.
class Drive_Coin : public engine::Component {
  public:
    static constexpr float kDegreesPerFrame = 10;

    void Update() override;
};
