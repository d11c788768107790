#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// An advert card over the game (in a window): the bot watches a rewarded video to the end of its
// countdown, as a player after the reward would, then closes the card; an interstitial it closes
// as soon as its close button comes.
class AdCardSkill : public Skill {
  public:
    bool Act(BotContext& context) override;
    std::string Where() const override { return "an advert card"; }
};

}  // namespace autoplay
