#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

class BotContext;

// The licence-plate flow: at the plate check the bot reads the number plate on the car, as a
// player reads it off the screen, types it on the keypad key by key (clearing the entry when it
// went wrong), presses enter, and opens the offers from the car card; after the car's level it
// opens the tool reward box and goes on.
class PlateSkill : public Skill {
  public:
    static constexpr const char* kHub = "LicensePlateTest";
    static constexpr const char* kAfterLevel = "PlateAuction";

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

    // The key to press next for this plate and entry: "EnterButton" when the entry is complete,
    // "DeleteButton" when it went wrong, else the name of a key showing the next character, or
    // empty when no key shows it.
    static std::string NextPress(const std::string& plate, const std::string& entry);

  private:
    bool TypePlate(BotContext& context);
    bool AfterLevel(BotContext& context);

    std::string where_ = "the plate check";
};

}  // namespace autoplay
