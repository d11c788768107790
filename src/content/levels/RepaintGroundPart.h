#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// On a paint stage whose part was ground before: when the stage comes up, the grind's replica
// gives way to the paint's own (the same bare metal, so nothing changes on screen), and the layer's
// counter starts afresh for the paint's measurement.
class RepaintGroundPart : public engine::Component {
  public:
    engine::GameObject* part = nullptr;

    void Awake() override;
};

}  // namespace content
