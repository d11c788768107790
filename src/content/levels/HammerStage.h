#pragma once

namespace content {

class StageFields;
class StageKit;

// "hammer": a hammer knocks a dented wreck "part" loose (a bumper, a mirror, the exhaust) with
// "strikes" counted blows (10 by default), struck on both halves unless "sides" is 1. The freed
// part falls to the workshop floor, so the stage's part is off the car from then on: a placement
// stage puts the new one on. The stage needs a "camera" looking along the car's length for a
// two-sided part, so that its halves lie left and right on the screen.
class HammerStage {
  public:
    static constexpr int kStrikes = 10;
    static constexpr float kFingerOffset = 100;
    static constexpr float kStrikeDepth = 0.04f;  // behind the near face
    static constexpr float kAimRadius = 0.05f;

    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
