/*
 * Lets a skill tap a named button only when the finger is free, the last tap is old enough and the
 * button is ready.
 */
#include "autoplay/BotContext.h"

#include "platform/Trace.h"

namespace autoplay {

namespace {
// A player's taps come no closer together than this.
constexpr double kBetweenTaps = 0.4;
constexpr int kTapHoldFrames = 3;
}  // namespace

bool BotContext::Tap(const std::string& name, double settle) {
    // A refusal leaves lastTap_ as it was, so a skill can simply ask again on a later look.
    if (finger.busy() || now - lastTap_ < kBetweenTaps) return false;
    const ScreenLook::SeenButton* button = look.Ready(name, now, settle);
    if (!button) return false;
    finger.Tap(button->center, kTapHoldFrames);
    lastTap_ = now;
    engine::Trace::Write("autoplay", {{"tap", button->name}, {"in", button->parent}});
    return true;
}

bool BotContext::Chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(dice) < p;
}

int BotContext::Roll(int count) {
    // A count of 1 or less gives 0 without using up a draw.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(dice);
}

}  // namespace autoplay
