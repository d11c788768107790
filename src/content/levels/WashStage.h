#pragma once

namespace content {

class StageFields;
class StageKit;

// "wash": a water gun rinses the foam of the level's foam stage off its targets, leaving the
// restored car's clean paint, with a spot "brush" metres wide at the first tool level. The stage
// needs a "camera" and a foam stage before it.
class WashStage {
  public:
    static constexpr float kBrushSize = 0.3f;

    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
