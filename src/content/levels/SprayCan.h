#pragma once

#include <memory>
#include <vector>

#include "mechanics/PaintLevelData.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Material;
class NearbyPainter;
class Transform;
}  // namespace engine

namespace content {

// The paint stage's tool: an object that rests on the painted surface (its up along the normal)
// with the nearby painter that lays the paint, and under a hand-held pose one model per tool
// level: a rattle can, a pro can and a spray gun, each with its nozzle at rest and pressed and
// its jet. Every model's colour band shares one material, which the stage recolours.
class SprayCan {
  public:
    static constexpr int kToolLevels = 3;

    struct Parts {
        engine::GameObject* tool = nullptr;
        engine::NearbyPainter* painter = nullptr;
        std::vector<PaintLevelData> levels;
        std::shared_ptr<engine::Material> band;
    };

    // The stage object itself becomes the tool: the mechanic moves its own object, and the stage
    // runner reads a stage's mechanic off the stage object.
    // `brushSize` is the sprayed spot's diameter in metres.
    static Parts Build(engine::Transform* stage, const engine::Color& paint, float brushSize);

  private:
    static PaintLevelData Model(engine::Transform* hold, int level, const engine::Color& paint,
                                const std::shared_ptr<engine::Material>& band);
};

}  // namespace content
