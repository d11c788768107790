/*
 * Start settles which design object is shown, takes its ButtonEffectX, sets whether it can be
 * pressed and runs AfterSetup last, so a subclass finds selectedButton settled there. The second
 * design wins over both the remote variant and abValue.
 */
#include "ads/RwButton2FAB.h"

#include "platform/GameObject.h"
#include "platform/Services.h"
#include "ui/BoolSO.h"
#include "ui/ButtonEffectX.h"

void RwButton2FAB::Start() {
    int variant = engine::Services::Analytics().RemoteInt(kDesignKey, 0);
    if (engine::Services::Analytics().RemoteInt(SecondDesignKey(), 0) == 1 || loadByHand2) {
        CloseAll();
        if (secondObj) secondObj->SetActive(true);
        selectedObj = secondObj;
    } else {
        if (secondObj) secondObj->SetActive(false);
        if (loadByHand) variant = abValue;
        OpenClose(variant);
    }
    selectedButton = selectedObj ? selectedObj->GetComponent<ButtonEffectX>() : nullptr;
    if (selectedButton) selectedButton->Init();
    CheckInteractivate();
    AfterSetup();
}

void RwButton2FAB::Interactivate(bool b) {
    if (ButtonEffectX* target = InteractTarget()) target->Interactive(b);
}

void RwButton2FAB::Interactivate() {
    // A missing interactiveSO counts as false, so the button is switched off.
    Interactivate(interactiveSO && interactiveSO->value);
}

void RwButton2FAB::CheckInteractivate() {
    if (interactiveFromSo)
        Interactivate();
    else
        Interactivate(true);
}
