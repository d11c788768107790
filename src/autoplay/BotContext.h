#pragma once

#include <random>
#include <string>

#include "autoplay/Finger.h"
#include "autoplay/ScreenLook.h"

namespace autoplay {

// What a skill works with on one look at the screen: the finger, what the screen shows, the
// clock and the bot's own dice (apart from the game's, so the bot's choices never shift the game's
// random draws).
class BotContext {
  public:
    BotContext(Finger& finger, ScreenLook& look, std::mt19937& dice)
        : finger(finger), look(look), dice(dice) {}

    // Taps the named button when a player could and the finger is free; true when it did.
    bool Tap(const std::string& name, double settle = 0.3);
    // True with this chance, from the bot's dice.
    bool Chance(double p);
    int Roll(int count);  // 0 … count - 1

    Finger& finger;
    ScreenLook& look;
    std::mt19937& dice;
    double now = 0;  // unscaled seconds

  private:
    double lastTap_ = -1e9;
};

}  // namespace autoplay
