#pragma once

#include <string>

namespace autoplay {

class BotContext;

// One thing the bot knows how to play. The bot offers each look at the screen to its skills in
// order; the first that recognises the screen acts (or waits on purpose) and the rest do not.
class Skill {
  public:
    virtual ~Skill() = default;
    // True when this skill recognised the screen.
    virtual bool Act(BotContext& context) = 0;
    // Where the bot is, in a few words, for the stuck message.
    virtual std::string Where() const = 0;
};

}  // namespace autoplay
