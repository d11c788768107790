#pragma once

#include "platform/Event.h"
#include "platform/ui/Button.h"

namespace content {

// A button that also says when the finger goes down on it and when it lifts, for keys that act
// on the press and sink while held.
class PressButton : public engine::Button {
  public:
    engine::Event<> onDown;
    engine::Event<> onUp;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace content
