#pragma once

#include <vector>

#include "platform/Component.h"

// Rope views of the cable stage: puts the rope objects back on the default layer once the ropes
// no longer need their own.
class RopeViewControl : public engine::Component {
  public:
    std::vector<engine::GameObject*> ropeLayers;

    void DefLayer();
};
