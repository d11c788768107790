#pragma once

#include <string>
#include <vector>

#include "autoplay/Skill.h"
#include "platform/MathTypes.h"

class HammerPhysicV3;

namespace autoplay {

// A hammer stage: once the camera has settled, holds the finger so that the hammer's aim (the
// stage's finger offset above it) lies on the part, for a few blows at a time. A two-sided part
// is struck on alternate halves until the arrow shows which half still needs blows; from then on
// only there.
class HammerSkill : public Skill {
  public:
    static constexpr int kHoldFrames = 80;

    bool Act(BotContext& context) override;
    std::string Where() const override {
        return "hammering " + part_ + " (hold " + std::to_string(holds_) + ")";
    }

    // Where the finger goes for a blow on one half (-1 left, 1 right, 0 the middle), in screen
    // pixels; empty when that point is off the screen or under a HUD widget.
    static std::vector<engine::Vector2> Hold(const HammerPhysicV3& stage, int half);

  private:
    int Half(const HammerPhysicV3& stage);

    const HammerPhysicV3* stage_ = nullptr;
    std::string part_;
    int holds_ = 0;
    int markedHalf_ = 0;
};

}  // namespace autoplay
