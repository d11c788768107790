#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

// An on-screen stick: pressing or dragging on its background moves the handle; Horizontal() and
// Vertical() run -1..1 and return to 0 on release.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  public:
    RectTransform* background = nullptr;  // null: this object's rectangle
    RectTransform* handle = nullptr;
    float handleRange = 1;  // how far the handle travels, in background radii
    float deadZone = 0;     // inputs shorter than this read 0
    AxisOptions axisOptions = AxisOptions::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }

    void OnPointerDown(const PointerEventData& e) override { OnDrag(e); }
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    bool useDragThreshold() const override { return false; }
    void OnDisable() override;

  private:
    RectTransform* area() const;
    void PlaceHandle();
    Vector2 input_{0};
};

}  // namespace engine
