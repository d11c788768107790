#pragma once

namespace content {

class StageFields;
class StageKit;

// "placement": old parts come off ("take": wreck parts) and new ones go on ("put": the restored
// car's parts), carried by "direction" (in the car's frame), with "shake" and "putShake" wobbles.
class PlacementStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
