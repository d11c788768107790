#pragma once

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
}

namespace content {

// The sprung look of a part stuck on the car that a lever will pry loose: its own copy of the mesh
// (collider included) bowed away from its fixed edge, more the further from it, and its paint
// dulled.
class BentLook {
  public:
    // In the part's own frame: `fixedEdge` a point on the edge that stays put, `along` the way
    // away from it across the part, `bend` the way the free end sprang, `amount` metres at the end.
    static void Apply(engine::GameObject& part, const engine::Vector3& fixedEdge,
                      const engine::Vector3& along, const engine::Vector3& bend, float amount);
};

}  // namespace content
