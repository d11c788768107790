#pragma once

namespace content {

class StageFields;
class StageKit;

// "move": an object ("object": a part, or "car", the default) waits "from" away from its place
// (in the car's frame) until its stage, then drives there at "speed"; with "lights" the headlamps
// blink when it arrives.
class MoveStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
