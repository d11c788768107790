#pragma once

#include "platform/Component.h"

// Turns a world-space canvas to face the way the main camera looks, after every frame's moves.
class CanvasCamera : public engine::Component {
  public:
    void LateUpdate() override;
};
