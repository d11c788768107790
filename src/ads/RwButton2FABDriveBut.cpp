/*
 * Looks the effect component up on every call, bypassing the stored selectedButton.
 */
#include "ads/RwButton2FABDriveBut.h"

#include "platform/GameObject.h"
#include "ui/ButtonEffectX.h"

ButtonEffectX* RwButton2FABDriveBut::InteractTarget() const {
    return selectedObj ? selectedObj->GetComponent<ButtonEffectX>() : nullptr;
}
