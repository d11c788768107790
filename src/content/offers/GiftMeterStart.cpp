/*
 * Drives the meter from a coroutine, loading its state before playing the step.
 */
#include "content/offers/GiftMeterStart.h"

#include "trading/offerGiftController.h"

namespace content {

void GiftMeterStart::Start() {
    StartCoroutine(Begin());
}

engine::Routine GiftMeterStart::Begin() {
    co_await engine::NextFrame{};
    // Tested after the wait, so a meter cleared during that frame ends the routine.
    if (!meter) co_return;
    meter->ImportData();
    co_await engine::Seconds{kPause};
    meter->giftBoxStart();
}

}  // namespace content
