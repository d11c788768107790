/*
 * Takes the controller from the parent at Start; a drag only sets its switching flag, and its
 * Update does the slide.
 */
#include "ui/ToggleButton.h"

#include "platform/GameObject.h"
#include "ui/ToggleController.h"

void ToggleButton::Start() {
    if (engine::Transform* parent = transform().parent())
        toggle = parent->gameObject()->GetComponent<ToggleController>();
}

void ToggleButton::OnBeginDrag(const engine::PointerEventData&) {
    if (toggle) toggle->Switching();
}
