/*
 * Copies the shared string onto the chosen button's caption, once, as Start ends.
 */
#include "ads/RwButton2FABTimerBut.h"

#include "platform/ui/Text.h"
#include "ui/ButtonEffectX.h"
#include "ui/StringSO.h"

void RwButton2FABTimerBut::AfterSetup() {
    if (!writeFromSO || !buttonText || !selectedButton || !selectedButton->buttonText) return;
    selectedButton->buttonText->text = buttonText->text;
}
