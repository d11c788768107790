#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "autoplay/SaleRecord.h"
#include "autoplay/Skill.h"

class AuctionManager;

namespace autoplay {

// The sale scene: the bot listens to one to three bidders and sells to the one on screen, or
// now and then watches the video for the best offer; it claims the money once or, now and then,
// three times over through the claim video; then it fills and opens the tool reward box and goes
// on. A video that brings nothing (none available, skipped) sends it the plain way.
class SaleSkill : public Skill {
  public:
    static constexpr double kBestOfferChance = 0.25;
    static constexpr double kTripleChance = 0.25;
    static constexpr double kVideoPatience = 3;  // seconds after a video tap before the plain way
    // Seconds the claim button is waited for: some designs shake or roll a wheel over it before it
    // stands still long enough for a tap.
    static constexpr double kClaimPatience = 6;

    struct Odds {
        double best = kBestOfferChance;
        double triple = kTripleChance;
    };

    explicit SaleSkill(std::function<void(const SaleRecord&)> sold) : sold_(std::move(sold)) {}
    SaleSkill(std::function<void(const SaleRecord&)> sold, Odds odds) : sold_(std::move(sold)), odds_(odds) {}

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    struct Plan {
        bool best = false;    // watch the video for the best offer
        int moreOffers = 0;   // else listen to this many more bidders first
        bool triple = false;  // watch the claim video
    };
    void NewSale(BotContext& context);
    void ChooseOffer(BotContext& context);
    void Claim(BotContext& context);
    void AfterSale(BotContext& context, const AuctionManager& sale);
    bool VideoGaveNothing(const BotContext& context) const;

    std::function<void(const SaleRecord&)> sold_;
    Odds odds_;
    const AuctionManager* sale_ = nullptr;
    uint64_t saleId_ = 0;
    Plan plan_;
    int offersHeard_ = 1;
    double videoTappedAt_ = -1;
    double bestWaitSince_ = -1;
    double claimWaitSince_ = -1;
    bool reported_ = false;
    bool triedTriple_ = false;
    bool tookTriple_ = false;
    std::string where_ = "the sale";
};

}  // namespace autoplay
