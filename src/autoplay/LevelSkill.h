#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// A restoration level, for every stage the bot has no special hand for: it watches the stages
// that play by themselves, starts the level from the mission panel, takes the special car's offer
// of a reward level, takes the ride offered at the end (or declines it when its video brings
// nothing), and only when a stage
// has stood still for a long time presses skip or next, as a player who gave up would.
class LevelSkill : public Skill {
  public:
    static constexpr double kGiveUpAfter = 60;  // seconds on one stage before skip or next
    static constexpr double kVideoPatience = 3;
    static constexpr const char* kTakeOffer = "GetOfferButton";
    static constexpr const char* kLetOfferGo = "LoseItButton";
    static constexpr const char* kOfferRide = "DriveButton";
    static constexpr const char* kTakeRide = "RideButton";

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    bool OneTimeOffer(BotContext& context);
    bool RideOffer(BotContext& context);

    double offerTappedAt_ = -1;
    double rideTappedAt_ = -1;
    std::string where_ = "a level";
    int stage_ = -1;
    double stageSince_ = 0;
};

}  // namespace autoplay
