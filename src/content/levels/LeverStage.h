#pragma once

namespace content {

class StageFields;
class StageKit;

// "lever": a crowbar pries a stuck, sprung door ("part", a front or rear door of the wreck, and
// "with" what comes off with it, such as its window) open about its front edge, at "positions"
// places (3 by default) down its rear edge; then ("fall", on by default) it drops off to the
// floor, so the door is off the car from then on and a placement stage puts the new one on. The
// stage needs a "camera" from the door's side.
class LeverStage {
  public:
    static constexpr int kPositions = 3;
    static constexpr float kSprung = 0.07f;  // metres the rear edge stands out

    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
