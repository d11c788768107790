#pragma once

#include <vector>

#include "mechanics/LeverLevelData.h"

namespace engine {
class Transform;
}

namespace content {

// The lever stage's crowbar, one per tool level: a black bar, a longer red one and a heavy
// yellow pry bar. Each model's origin is the hooked tip that goes into the gap; the bar runs
// back along its +z, where the player's hand would be. Each carries its grit effect at the tip.
class Crowbar {
  public:
    static constexpr int kToolLevels = 3;

    static std::vector<LeverLevelData> Build(engine::Transform* stage);

  private:
    static LeverLevelData Model(engine::Transform* stage, int level);
};

}  // namespace content
