/*
 * Plays a sale in steps, one per Act call. NewSale draws a plan by chance, ChooseOffer runs until
 * a claim or no-thanks button shows, Claim takes the money, and AfterSale takes over once the
 * manager's stop flag is set. The steps share timestamps in which -1 means not started, and
 * videoTappedAt_ serves both the best-offer and the claim video.
 */
#include "autoplay/SaleSkill.h"

#include "autoplay/BotContext.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/Trace.h"
#include "trading/AuctionManager.h"

namespace autoplay {

bool SaleSkill::Act(BotContext& context) {
    const AuctionManager* sale = AuctionManager::instance;  // absent outside the sale: another skill's turn
    if (!sale || !sale->isActiveAndEnabled()) {
        sale_ = nullptr;
        return false;
    }
    // The address alone can't tell two sales apart, since a new manager may be allocated where the
    // old one was; the creation id settles it.
    if (sale != sale_ || sale->gameObject()->creationId() != saleId_) {
        sale_ = sale;
        saleId_ = sale->gameObject()->creationId();
        NewSale(context);
    }
    if (sale->stop) {
        AfterSale(context, *sale);
        return true;
    }
    if (context.look.Shown("NoThanks") || context.look.Shown("ClaimButton"))
        Claim(context);
    else
        ChooseOffer(context);
    return true;
}

void SaleSkill::NewSale(BotContext& context) {
    plan_ = Plan{};
    plan_.best = context.Chance(odds_.best);
    // With 0 here, a best-offer plan that falls through sells to the bidder on screen without
    // asking for more.
    plan_.moreOffers = plan_.best ? 0 : context.Roll(3);
    plan_.triple = context.Chance(odds_.triple);
    offersHeard_ = 1;
    videoTappedAt_ = bestWaitSince_ = claimWaitSince_ = -1;
    reported_ = triedTriple_ = tookTriple_ = false;
    engine::Trace::Write("autoplay", {{"sale", plan_.best ? "best offer" : "listen"},
                                      {"more_offers", plan_.moreOffers},
                                      {"claim", plan_.triple ? "x3" : "once"}});
}

// A video tapped at 10 s counts as having given nothing from 13 s on; with no tap on record this
// is false.
bool SaleSkill::VideoGaveNothing(const BotContext& context) const {
    return videoTappedAt_ >= 0 && context.now - videoTappedAt_ >= kVideoPatience;
}

void SaleSkill::ChooseOffer(BotContext& context) {
    where_ = "the sale's offers (" + std::to_string(offersHeard_) + " heard)";
    if (plan_.best) {
        if (videoTappedAt_ < 0) {
            if (context.Tap("BestOfferButton")) {
                videoTappedAt_ = context.now;
                return;
            }
            // Timed from the first failed tap, so a button that never turns up delays the sale by
            // about kVideoPatience and no longer.
            if (bestWaitSince_ < 0) bestWaitSince_ = context.now;
            if (context.now - bestWaitSince_ < kVideoPatience) return;  // it may still be coming in
        } else if (!VideoGaveNothing(context)) {
            return;
        }
        plan_.best = false;  // no video, or none finished: sell to the bidders instead
        videoTappedAt_ = -1;
    }
    // With moreOffers 2, two taps raise offersHeard_ from 1 to 3, then 3 <= 2 fails and the bot
    // sells. If the button is shown but the tap fails, nothing is sold on this look and the tap is
    // tried again on the next.
    if (offersHeard_ <= plan_.moreOffers && context.Tap("NextOfferButton")) {
        ++offersHeard_;
        return;
    }
    // The next-offer button greys out after the last bidder; then the one on screen it is.
    if (offersHeard_ > plan_.moreOffers || context.look.Shown("NextOfferDisabled") ||
        !context.look.Shown("NextOfferButton"))
        context.Tap("SellButton");
}

void SaleSkill::Claim(BotContext& context) {
    where_ = "the sale's claim panel";
    if (videoTappedAt_ >= 0 && !tookTriple_) videoTappedAt_ = -1;  // the best-offer video is behind us
    if (plan_.triple && !triedTriple_) {
        if (context.Tap("ClaimButton")) {
            triedTriple_ = tookTriple_ = true;
            videoTappedAt_ = context.now;
            return;
        }
        // A player waits for the button to settle rather than decline the moment the panel opens.
        if (claimWaitSince_ < 0) claimWaitSince_ = context.now;
        if (context.now - claimWaitSince_ < kClaimPatience) return;
        triedTriple_ = true;  // no claim button came: the offer does not allow it
    }
    // NoThanks is held back for kVideoPatience after a claim tap. Clearing tookTriple_ then keeps
    // the sale from being recorded as tripled.
    if (tookTriple_ && !VideoGaveNothing(context)) return;
    tookTriple_ = false;
    context.Tap("NoThanks");
}

void SaleSkill::AfterSale(BotContext& context, const AuctionManager& sale) {
    where_ = "the sale's tool reward box";
    if (!reported_) {
        // Set at once so that a sale is reported a single time, though later looks come here again
        // while the box is opened.
        reported_ = true;
        SaleRecord record;
        record.car = sale.gameData ? sale.gameData->carInfo.carID : 0;
        record.paid = sale.carPrice;
        // currentOffer is one past the offer on screen, so 1 means offers[0]; a best pick uses
        // maxIndex instead. An index outside the list leaves record.offer at 0.
        const int shown = sale.currentOffer - 1;
        const int taken = sale.bestPick ? sale.maxIndex : shown;
        if (taken >= 0 && taken < static_cast<int>(sale.offers.size())) record.offer = sale.offers[taken];
        record.best = sale.bestPick;
        record.tripled = tookTriple_;
        record.money = sale.gameData ? sale.gameData->money : 0;
        if (sold_) sold_(record);
    }
    if (context.Tap("OpenBoxButton")) return;
    context.Tap("Continue");
}

}  // namespace autoplay
