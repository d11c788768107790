/*
 * Start picks the design and stores its ButtonEffectX in selectedButton; the other methods work
 * through that pointer and do nothing while it is null.
 */
#include "ads/RwButtonAB.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BoolSO.h"
#include "ui/ButtonEffectX.h"
#include "ui/StringSO.h"

void RwButtonAB::Start() {
    int variant = engine::Services::Analytics().RemoteInt(kRemoteKey, 0);
    if (loadByHand) variant = abValue;
    OpenClose(variant);
    selectedButton = selectedObj ? selectedObj->GetComponent<ButtonEffectX>() : nullptr;
    if (selectedButton) selectedButton->Init();
    if (writeFromSO) WriteButtonText();
    // The flag is read only here, so WillInactivete has to be called before Start. Returning early
    // keeps CheckInteractivate from switching the button on again.
    if (willInaktif) {
        Interactivate(false);
        return;
    }
    CheckInteractivate();
}

void RwButtonAB::WriteButtonText() {
    if (engine::Text* caption = SelectedButtonText(); caption && buttonText) caption->text = buttonText->text;
}

void RwButtonAB::Interactivate(bool b) {
    if (selectedButton) selectedButton->Interactive(b);
}

void RwButtonAB::Interactivate() {
    Interactivate(interactiveSO && interactiveSO->value);
}

void RwButtonAB::CheckInteractivate() {
    if (interactiveFromSo)
        Interactivate();
    else
        Interactivate(true);
}

void RwButtonAB::ButtonAddListener(std::function<void()> action) {
    // With no button found the action is dropped, so listeners are to be added after Start.
    if (engine::Button* b = SelectedButton()) b->onClick.Add(this, std::move(action));
}

engine::Button* RwButtonAB::SelectedButton() const {
    if (!selectedButton) return nullptr;
    return selectedButton->button ? selectedButton->button : selectedButton->GetComponent<engine::Button>();
}

engine::Text* RwButtonAB::SelectedButtonText() const {
    return selectedButton ? selectedButton->buttonText : nullptr;
}

void RwButtonAB::CloseButtonText() {
    if (engine::Text* caption = SelectedButtonText()) caption->gameObject()->SetActive(false);
}

void RwButtonAB::OpenButtonText() {
    // CloseButtonText only hides the caption, but this also switches the button on, whatever
    // interactiveSO holds.
    if (engine::Text* caption = SelectedButtonText()) caption->gameObject()->SetActive(true);
    Interactivate(true);
}
