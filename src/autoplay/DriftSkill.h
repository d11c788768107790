#pragma once

#include <string>

#include "autoplay/Skill.h"
#include "platform/MathTypes.h"

namespace autoplay {

// The drift lot: the bot floors the throttle and throws the stick to full lock, flicking it the
// other way now and then as a drifter swings the tail, claims the run's money (now and then
// through the tripled video) and, on a plain ride, just drives until it ends.
class DriftSkill : public Skill {
  public:
    static constexpr const char* kScene = "FreeDriveV2";
    static constexpr int kStrokeFrames = 240;
    static constexpr double kVideoPatience = 12;  // seconds before a claim without the video

    bool Act(BotContext& context) override;
    std::string Where() const override { return where_; }

  private:
    bool Claim(BotContext& context);
    void Stroke(BotContext& context, engine::Vector2 center, float radius);

    std::string where_ = "the drift lot";
    float lean_ = 0;
    double videoTappedAt_ = -1;
    bool claimed_ = false;
};

}  // namespace autoplay
