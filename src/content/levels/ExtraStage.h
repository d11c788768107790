#pragma once

namespace content {

class StageFields;
class StageKit;

// "extra": scripted functions, all started at once. "close" and "open" hide and show objects
// (wreck parts, "new:" restored parts, "car" or "new:car"); "stand" turns the stand: "half", "reset"
// (back to the start) or "spin" (on and on).
class ExtraStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
