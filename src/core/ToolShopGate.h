#pragma once

// What a hub needs of its tool shop: whether swipes may move the hub's camera. The hub and the
// shop live in separate features; the scene wires one to the other.
class ToolShopGate {
  public:
    virtual ~ToolShopGate() = default;

    // The hub may take swipes: the panel is closed and still.
    bool ready = true;
};
