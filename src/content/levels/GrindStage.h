#pragma once

namespace content {

class StageFields;
class StageKit;

// "grind": an angle grinder takes the worn coating off one wreck part ("part", one a spray can can
// cover whole) with a disc "brush" metres wide at the first tool level, uncovering bare metal. The
// stage needs a "camera" that frames the part. A later paint stage of the part paints the metal.
class GrindStage {
  public:
    static constexpr float kBrushSize = 0.3f;

    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
