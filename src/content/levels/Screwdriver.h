#pragma once

#include <vector>

#include "mechanics/ScrewLevelData.h"

namespace engine {
class GameObject;
}

namespace content {

// The screw stage's tool models, one per tool level: a hand screwdriver, a cordless drill and an
// impact wrench. Each has its tip at the origin and reaches back along -z, out of the screw it
// drives; a dust puff at the tip is the stage's effect.
class Screwdriver {
  public:
    static constexpr int kToolLevels = 3;

    // Puts the models and the effect under `tool`, the stage's screwdriver object.
    static std::vector<ScrewLevelData> Build(engine::GameObject& tool);

  private:
    static ScrewLevelData Model(engine::GameObject& tool, int level);
    static void AddEffect(engine::GameObject& tool);
};

}  // namespace content
