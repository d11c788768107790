#pragma once

#include <string>

#include "autoplay/Skill.h"

class CleaningGun;

namespace autoplay {

// A foam or a wash stage: sweeps the gun over the first target's outline on the screen, pass
// after pass, as the paint skill sweeps a can. When the stand has carried that part away from the
// middle of the screen, it holds the gun at a side of the screen to turn the stand back, learning
// from the first turn which side turns which way.
class CleaningSkill : public Skill {
  public:
    static constexpr float kOffCentre = 0.16f;  // share of the screen's width that calls for a turn
    static constexpr int kTurnFrames = 12;
    // A turn that moves the part less than this share of the width has reached the stand's limit;
    // after a few of those the gun works on what it can see.
    static constexpr float kStalledTurn = 0.002f;
    static constexpr int kStalledTurnsBeforeSweep = 2;

    bool Act(BotContext& context) override;
    std::string Where() const override {
        return std::string(name_) + " " + part_ + " (pass " + std::to_string(pass_) + ")";
    }

  private:
    // Screen x of the first target's middle, as a share of the width from the middle (0 = centred).
    float OffCentre() const;
    void TurnStand(BotContext& context, float offCentre);

    const CleaningGun* stage_ = nullptr;
    const char* name_ = "cleaning";
    std::string part_;
    int pass_ = 0;
    int fruitless_ = 0;
    float percentBefore_ = 0;
    // Which side of the screen moves the part to the right: +1 the right side, -1 the left side,
    // 0 not learnt yet.
    int rightTurnSide_ = 0;
    float turnedFrom_ = 0;
    bool turning_ = false;
    int stalledTurns_ = 0;
};

}  // namespace autoplay
