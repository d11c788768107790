#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// The garage after a special car is won: the bot opens the customisation of the car in view, taps
// one marker, buys the cheapest money variant it can afford (or, when none is, tries a video
// variant), and goes back through the garage to the yard.
class GarageSkill : public Skill {
  public:
    static constexpr double kVideoPatience = 4;  // seconds before a video that changed nothing is given up
    static constexpr double kDrivePatience = 4;  // seconds to wait for the drive button

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    bool InGarage(BotContext& context);
    bool InCustomisation(BotContext& context);
    bool Shop(BotContext& context);
    bool Tap(BotContext& context, const std::string& button);

    bool visiting_ = false;  // between entering the garage and leaving it for the yard
    bool done_ = false;      // one part customised (or given up on) this visit
    bool driven_ = false;    // the car taken out for its drive this visit
    std::string lastScene_;
    double garageSince_ = 0;  // when the current scene of the visit opened
    int marker_ = -1;         // the marker chosen this visit
    double videoTappedAt_ = -1;
    std::string where_ = "the garage";
};

}  // namespace autoplay
