/*
 * Rewrites the amount on the claim buttons at each Update, reading the offer straight from the
 * sale instead of waiting to be told of changes.
 */
#include "content/auction/ClaimAmountLabel.h"

#include "core/ValueConverter.h"
#include "platform/ui/Text.h"
#include "trading/AuctionManager.h"

namespace content {

void ClaimAmountLabel::Update() {
    if (!sale || sale->offers.empty()) return;
    int64_t offer = sale->bestPick ? sale->offers[sale->maxIndex] : sale->OfferOnScreen();
    // Zero or negative offers show as 0; 1500 becomes 4500 before formatting.
    std::string text = "+$" + ValueConverter::Convert(offer > 0 ? static_cast<uint64_t>(3 * offer) : 0);
    for (engine::Text* label : labels)
        if (label && label->text != text) label->text = text;
}

}  // namespace content
