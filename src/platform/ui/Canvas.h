#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {

class Graphic;

// The root of a screen-space UI covering the whole logical screen. Higher sortingOrder draws on
// top and is hit first; equal orders go by creation.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    void Awake() override;

    // Root canvases (not inside another canvas), bottom first.
    static std::vector<Canvas*> SortedRoots();
    // The canvas's visible graphics in drawing order: depth first, later siblings on top.
    std::vector<Graphic*> GraphicsInOrder() const;
    // The same, kept until a component or the hierarchy changes: the event system asks on every
    // pointer query. Valid until the next change.
    const std::vector<Graphic*>& Graphics() const;

  private:
    struct Drawn {
        uint64_t members = 0, hierarchy = 0;
        std::vector<Graphic*> items;
    };
    mutable Drawn drawn_;
};

}  // namespace engine
