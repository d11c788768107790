#pragma once

#include <vector>

#include "mechanics/GrindLevelData.h"

namespace engine {
class GameObject;
class NearbyPainter;
class Transform;
}  // namespace engine

namespace content {

// The grind stage's tool: an object that rests on the ground surface (its up along the normal,
// tilted toward the camera) with the eraser that takes the coating off, and one model per tool
// level: a small grinder with a grey disc, a larger one with a red flap disc and a heavy one with a
// wide yellow diamond disc. Each level brings its own dust, sparks and powder.
class AngleGrinder {
  public:
    static constexpr int kToolLevels = 3;

    struct Parts {
        engine::GameObject* tool = nullptr;
        engine::NearbyPainter* eraser = nullptr;
        std::vector<GrindLevelData> levels;
    };

    // The stage object itself becomes the tool: the mechanic moves its own object, and the stage
    // runner reads a stage's mechanic off the stage object.
    // `brushSize` is the ground spot's diameter in metres at the first tool level.
    static Parts Build(engine::Transform* stage, float brushSize);

    // The disc's diameter in metres at a tool level.
    static float DiscDiameter(int level);

  private:
    static GrindLevelData Model(engine::Transform* tool, int level, float brushSize);
};

}  // namespace content
