#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

enum class OutlineMode { OutlineAll, OutlineVisible };

// A coloured rim around every mesh of the object and its children, outlineWidth pixels of the
// logical screen wide. Disable the component to switch it off.
class Outline : public Component {
  public:
    OutlineMode outlineMode = OutlineMode::OutlineAll;
    Color outlineColor{1.0f, 0.85f, 0.2f, 1};
    float outlineWidth = 2;

    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float width) { outlineWidth = width < 0 ? 0 : width; }
};

}  // namespace engine
