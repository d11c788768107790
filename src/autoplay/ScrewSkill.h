#pragma once

#include <string>

#include "autoplay/Skill.h"

class ScrewPhysic;

namespace autoplay {

// A screw stage: once the camera has settled, holds the finger on the screw the screwdriver sits
// on, lifting it briefly between holds, until the last screw is done.
class ScrewSkill : public Skill {
  public:
    static constexpr int kHoldFrames = 45;

    bool Act(BotContext& context) override;
    std::string Where() const override { return "screwing (" + std::to_string(screw_) + " done)"; }

  private:
    int screw_ = 0;
};

}  // namespace autoplay
