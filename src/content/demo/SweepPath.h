#pragma once

#include <vector>

#include "platform/MathTypes.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

// Finger positions, one per frame, that move an aim point held `fingerOffset` pixels above the
// finger back and forth over a part as the camera sees it: rows across its screen outline, from
// the top down, as a player sweeps a spray can.
class SweepPath {
  public:
    struct Options {
        float rowSpacing = 60;  // pixels between rows
        float speed = 24;       // pixels per frame
        float margin = 0;       // pixels added around the outline
        float fingerOffset = 200;
        // Share of the rows to sweep, from the top: 1 covers the whole part.
        float coverage = 1;
    };

    static std::vector<engine::Vector2> Over(const engine::GameObject& part, const engine::Camera& camera,
                                             const Options& options);

  private:
    static void AddRow(std::vector<engine::Vector2>& path, float y, float from, float to, float speed);
};

}  // namespace content
