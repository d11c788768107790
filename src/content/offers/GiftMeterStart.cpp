#include "content/offers/GiftMeterStart.h"

#include "trading/offerGiftController.h"

namespace content {

void GiftMeterStart::Start() { StartCoroutine(Begin()); }

engine::Routine GiftMeterStart::Begin() {
    co_await engine::NextFrame{};
    if (!meter) co_return;
    meter->ImportData();
    meter->giftBoxStart();
}

}  // namespace content
