#pragma once

// What the sale needs of the tool reward panel: the hand-over once the car is sold and the
// money counted. The sale and the panel live in separate features; the scene wires one to the
// other.
class IToolRewardPanel {
  public:
    virtual ~IToolRewardPanel() = default;

    virtual void BoxAnim() = 0;
};
