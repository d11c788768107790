#pragma once

namespace content {

class StageFields;
class StageKit;

// "paint": a spray can covers one part ("part": a wreck part, or with "new:" one the restored
// car has put on, which comes in primer) in "colour" (by default the restored car's own colour
// there), with a spot "brush" metres wide. The stage needs a "camera" that frames the part. A
// wreck part's paint stays when the restored car takes its place: the new part shows it too.
class PaintStage {
  public:
    static constexpr float kBrushSize = 0.42f;

    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
