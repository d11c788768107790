#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// The marketplace, once per visit to the yard: the bot goes in, looks along the row for a car it
// can afford (a buy button it can press), buys it, customises it, takes it for a drive and goes
// home to restore the next wreck. With nothing affordable it goes straight home.
class MarketSkill : public Skill {
  public:
    static constexpr const char* kHub = "PurchaseScene";
    static constexpr const char* kScene = "Marketplace";

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    bool InHub(BotContext& context);
    bool InMarket(BotContext& context);
    bool Tap(BotContext& context, const std::string& button);
    void Swipe(BotContext& context, bool toNext);

    bool lookedThisVisit_ = false;  // the marketplace was visited since the last level
    int lastLoad_ = -1;             // the scene load and scene of the last look
    std::string lastScene_;
    bool visiting_ = false;  // between entering the marketplace and going home
    int swipes_ = 0;
    bool bought_ = false;
    bool customised_ = false;
    bool driven_ = false;
    std::string where_ = "the marketplace";
};

}  // namespace autoplay
