#pragma once

#include <string>
#include <vector>

#include "autoplay/Skill.h"
#include "platform/MathTypes.h"

class PaintV2;
namespace engine {
class GameObject;
}

namespace autoplay {

// A paint stage: once the camera has settled on the part and the can is ready, sweeps the
// finger across the part's outline on the screen, row after row, with the aim point the can
// sprays at held the stage's finger offset above the finger. Each pass lays its rows half a row
// lower than the last, until the stage ends, or until passes stop taking paint and the skip
// button is there.
class PaintSkill : public Skill {
  public:
    bool Act(BotContext& context) override;
    std::string Where() const override {
        return "painting " + part_ + " (pass " + std::to_string(pass_) + ")";
    }

    // The strokes of one pass over a part: finger positions one a frame, split where the finger
    // would land on a HUD widget (a touch there sprays nothing) or below the screen (counted in
    // *offScreen when given).
    static std::vector<std::vector<engine::Vector2>> Strokes(const engine::GameObject& part,
                                                             float fingerOffset, int pass,
                                                             int* offScreen = nullptr);

  private:
    const PaintV2* stage_ = nullptr;
    std::string part_;
    int pass_ = 0;
    int fruitless_ = 0;
    float unpaintedBefore_ = 100;
};

}  // namespace autoplay
