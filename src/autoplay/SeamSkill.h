#pragma once

#include <string>

#include "autoplay/Skill.h"

namespace autoplay {

// A laser or scrape stage: once the camera has closed in on the tool, holds the finger down on
// the middle of the screen (clear of the HUD) in long presses, lifting between them as a player's
// hand would, until the stage hands on.
class SeamSkill : public Skill {
  public:
    static constexpr int kHoldFrames = 90;
    static constexpr double kCameraPatience = 2;  // seconds to wait for the close view

    bool Act(BotContext& context) override;
    std::string Where() const override { return "holding on a " + what_ + " seam"; }

  private:
    const void* stage_ = nullptr;
    std::string what_ = "laser";
    double since_ = 0;
};

}  // namespace autoplay
