#pragma once

#include "core/InputDataClass.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

// Turns the first touch into the pointer events of EventManager, each carrying where the finger
// is, where it went down, how far it slid from there (full at maxXPixel / maxYPixel) and how far
// it moved since the last poll. Touches over HUD widgets raise nothing.
class InputManager : public engine::Component {
  public:
    bool isFixedUpdate = false;
    float maxXPixel = 300;
    float maxYPixel = 300;
    float deltaPositionSensivity = 0.01f;

    InputDataClass MakeInputData(engine::Vector2 currentPos, engine::Vector2 downPos,
                                 engine::Vector2 deltaPos) const;

    void Update() override;
    void FixedUpdate() override;

  private:
    void Poll();

    engine::Vector2 downPosition_{0};
    engine::Vector2 previousPosition_{0};
};
