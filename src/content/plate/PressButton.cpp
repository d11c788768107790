/*
 * Runs the base handling first, then raises onDown only while interactable, but onUp in either
 * case.
 */
#include "content/plate/PressButton.h"

namespace content {

void PressButton::OnPointerDown(const engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    if (interactable) onDown.Invoke();
}

void PressButton::OnPointerUp(const engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    onUp.Invoke();
}

}  // namespace content
