#pragma once

class FoamV2;

namespace content {

class StageFields;
class StageKit;

// "foam": a foam gun covers the wreck parts listed in "targets" (panels a spray can covers whole;
// the first decides when the stage is done) with foam, in a spot "brush" metres wide at the first
// tool level. The stage needs a "camera"; holding the gun near a side of the screen turns the
// stand. A "wash" stage later in the level rinses the same parts.
class FoamStage {
  public:
    static constexpr float kBrushSize = 0.32f;

    static void Build(StageKit& kit, StageFields& fields);

    // The foam stage of the level being built or checked, for its wash; null when there is none
    // (while checking, null and `found` false).
    static FoamV2* Latest(const StageKit& kit, bool* found);
};

}  // namespace content
