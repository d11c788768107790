#pragma once

namespace content {

class StageFields;
class StageKit;

// "laser": cuts a wreck part loose along its cutting line from the car kit ("part": Hood, Trunk or
// a door), with the camera at "follow" (car frame) from the torch while the finger is held. A
// "scrape" stage cleans the seam after it, and a placement stage takes the part off.
class LaserStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
