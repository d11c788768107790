#pragma once

#include "platform/Component.h"

// Keeps the spray can where a player's hand would hold it: a little in front of the surface the
// tool rests on, its nozzle facing that surface and its body hanging towards the bottom of the
// screen, so the can reads as a can from any side of the car.
class SprayCanHold : public engine::Component {
  public:
    float standOff = 0.24f;  // nozzle to surface, metres

    void LateUpdate() override;
};
