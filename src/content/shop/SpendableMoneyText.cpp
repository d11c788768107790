/*
 * Rewrites the money label only when the spendable amount changes; the UINT64_MAX start value
 * makes even a first amount of 0 count as a change.
 */
#include "content/shop/SpendableMoneyText.h"

#include "core/ValueConverter.h"
#include "platform/ui/Text.h"
#include "upgrades/PhysicsShopManager.h"

namespace content {

void SpendableMoneyText::Update() {
    if (!shop || !text || !shop->gameData) return;
    uint64_t spendable = shop->Spendable();
    if (spendable == shown_) return;
    shown_ = spendable;
    text->text = "$" + ValueConverter::Convert(spendable);
}

}  // namespace content
