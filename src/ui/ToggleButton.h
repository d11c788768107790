#pragma once

#include "platform/Component.h"
#include "platform/ui/PointerEvents.h"

class ToggleController;

// The knob of a toggle: beginning a drag on it starts the slide.
class ToggleButton : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
  public:
    ToggleController* toggle = nullptr;

    void Start() override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData&) override {}
};
