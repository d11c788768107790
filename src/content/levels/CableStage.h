#pragma once

namespace content {

class StageFields;
class StageKit;

// "cable": with the hood off, the cables from the engine ("cables" of them, 3 by default) go back
// on the battery's numbered sockets.
class CableStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
