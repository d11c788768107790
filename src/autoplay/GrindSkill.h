#pragma once

#include <string>

#include "autoplay/Skill.h"

class GrindV2;

namespace autoplay {

// A grind stage: once the camera has settled on the part, sweeps the grinder across the part's
// outline on the screen as the paint skill sweeps a can, pass after pass, until the stage ends,
// or until passes stop taking coating off and the skip button is there.
class GrindSkill : public Skill {
  public:
    bool Act(BotContext& context) override;
    std::string Where() const override {
        return "grinding " + part_ + " (pass " + std::to_string(pass_) + ")";
    }

  private:
    const GrindV2* stage_ = nullptr;
    std::string part_;
    int pass_ = 0;
    int fruitless_ = 0;
    float groundBefore_ = 0;
};

}  // namespace autoplay
