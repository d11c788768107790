#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// The hubs between the levels: in the purchase scene the bot buys the wreck on offer (the next
// car); on a scene that only shows its name it takes the way back to the yard.
class HubSkill : public Skill {
  public:
    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    std::string where_ = "a hub";
};

}  // namespace autoplay
