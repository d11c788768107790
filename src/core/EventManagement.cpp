/*
 * Empties the hub's events, so handlers added earlier are no longer called.
 */
#include "core/EventManagement.h"

void EventManagement::ClearAll() {
    onCallLoadLevel.Clear();
    onUpdateLanguage.Clear();
    onCallMultiplier.Clear();
    onCallBannerFrame.Clear();
    onShowOffer.Clear();
}
