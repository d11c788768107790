/*
 * Tracks the press, tints the target graphic each frame and fires onClick, with IsInteractable
 * deciding all three.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Combined(gameObject()).interactable;
}

void Button::LateUpdate() {
    if (!targetGraphic) return;
    bool live = IsInteractable();
    // Disabled wins over pressed, so a button blocked while held shows as disabled.
    targetGraphic->tint = !live ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again here: a button disabled after the press does not click.
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
