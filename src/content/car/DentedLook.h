#pragma once

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
}

namespace content {

// The battered look of a part that a hammer will knock off: a few deep dents pressed into its own
// copy of the mesh (collider included) and its paint dulled, readable at playing distance.
class DentedLook {
  public:
    static constexpr int kDents = 4;
    static constexpr float kDepthShare = 0.35f;  // of the part's thinnest extent, capped below

    // `inward` (in the part's own frame) is the way the skin gives, towards the car: both faces of
    // a panel go the same way. `seed` picks where the dents fall, so every build looks alike.
    static void Apply(engine::GameObject& part, const engine::Vector3& inward, unsigned seed);
};

}  // namespace content
