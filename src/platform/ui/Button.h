#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Graphic;

// A pressable widget: a release over the same button that took the press clicks it. Tints its
// target graphic while pressed or not interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    Event<> onClick;
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // null: the Graphic on the same object, found at start
    Color normalColor{1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above, and active.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    // Runs the click listeners as a click would.
    void Click() { onClick.Invoke(); }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

  private:
    bool pressed_ = false;
};

}  // namespace engine
