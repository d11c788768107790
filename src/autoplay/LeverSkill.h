#pragma once

#include <string>

#include "autoplay/Skill.h"

class LeverPhysic;

namespace autoplay {

// A lever stage: once the camera has settled, holds the finger on the part (anywhere off the HUD
// turns the crowbar) a second and a half at a time, until the part comes loose.
class LeverSkill : public Skill {
  public:
    static constexpr int kHoldFrames = 90;

    bool Act(BotContext& context) override;
    std::string Where() const override {
        return "levering " + part_ + " (hold " + std::to_string(holds_) + ")";
    }

  private:
    const LeverPhysic* stage_ = nullptr;
    std::string part_;
    int holds_ = 0;
};

}  // namespace autoplay
