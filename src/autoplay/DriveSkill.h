#pragma once

#include <string>

#include "autoplay/Skill.h"
#include "platform/MathTypes.h"

namespace engine {
class Joystick;
}

namespace autoplay {

// The free drive: the bot waits out the countdown, then drives with the on-screen stick as a
// thumb would, in long strokes that hold the throttle and swing the steering, and at the end goes
// on to the sale.
class DriveSkill : public Skill {
  public:
    static constexpr const char* kScene = "FreeDriveCarMain";
    static constexpr int kStrokeFrames = 150;
    static constexpr int kBackUpFrames = 40;

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

    // The stick a thumb could press now, and where its middle and rim are on the screen.
    static engine::Joystick* VisibleStick(engine::Vector2* center, float* radius);

  private:
    void Stroke(BotContext& context, engine::Vector2 center, float radius);

    std::string where_ = "the free drive";
    float lean_ = 0;  // the side the bot steers to this drive
};

}  // namespace autoplay
