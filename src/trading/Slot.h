#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One car slot of the purchase hub: the wreck (its first child), its price sign, the cover shown
// while the car cannot be bought, and the base block.
class Slot : public engine::Component {
  public:
    engine::GameObject* priceTag = nullptr;
    engine::Text* priceText = nullptr;
    engine::GameObject* container = nullptr;
    engine::GameObject* cube = nullptr;
};
