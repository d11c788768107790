#pragma once

#include <string>

#include "autoplay/Skill.h"
#include "platform/MathTypes.h"

namespace autoplay {

// A cable stage: once the camera has settled, drags each head that is not on its own socket from
// where it shows on the screen to its socket, held the stage's finger offset below the drop point,
// and lets go there.
class CableSkill : public Skill {
  public:
    static constexpr float kSpeed = 24;  // pixels per frame
    static constexpr int kSettleFrames = 4;

    bool Act(BotContext& context) override;
    std::string Where() const override { return "plugging cable " + std::to_string(cable_); }

  private:
    int cable_ = 0;
};

}  // namespace autoplay
