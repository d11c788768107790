#pragma once

class StageManager;

namespace content {

// Hands every screw stage of a level the run it belongs to: the screw stages up to the next one
// that owns a bar segment, which collects their count.
class ScrewRuns {
  public:
    static void Link(StageManager& runner);
};

}  // namespace content
