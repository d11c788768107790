#pragma once

#include <vector>

#include "mechanics/FoamLevelData.h"
#include "mechanics/WashLevelData.h"

namespace engine {
class GameObject;
class NearbyPainter;
class Transform;
}  // namespace engine

namespace content {

// The foam and the water gun of the foam and wash stages: each an object that rests on the car's
// surface (up along the normal) with its painter, and one model per tool level hanging over it,
// nozzle down: a hand sprayer, a lance and a pro gun, each with a wider jet and spot than the last.
class WashGuns {
  public:
    static constexpr int kToolLevels = 3;

    struct Foam {
        engine::GameObject* tool = nullptr;
        engine::NearbyPainter* painter = nullptr;
        std::vector<FoamLevelData> levels;
    };
    struct Water {
        engine::GameObject* tool = nullptr;
        engine::NearbyPainter* painter = nullptr;
        std::vector<WashLevelData> levels;
    };

    // The stage object itself becomes the tool: the mechanic moves its own object, and the stage
    // runner reads a stage's mechanic off the stage object.
    // `spot` is the sprayed spot's diameter in metres at the first tool level.
    static Foam BuildFoam(engine::Transform* stage, float spot);
    static Water BuildWater(engine::Transform* stage, float spot);

    // How much wider than the first level's a level's spot is.
    static float SpotScale(int level);
};

}  // namespace content
