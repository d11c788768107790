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
};

}  // namespace engine
