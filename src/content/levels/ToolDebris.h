#pragma once

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

// What a tool throws off where it works: grit, flakes, sparks. The spray lives in the world, so
// it stays behind as the tool moves on; each tool sets its own cone and rate.
class ToolDebris {
  public:
    struct Spray {
        float lifetimeMin, lifetimeMax;  // seconds
        float speedMin, speedMax;
        float sizeMin, sizeMax;
        engine::Color colorMin, colorMax;
        float gravity;
    };

    static engine::ParticleSystem* Add(engine::GameObject& holder, const Spray& spray);
};

}  // namespace content
