#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// The purchase hub's pictures, painted once per run.
class PurchaseArt {
  public:
    static std::shared_ptr<engine::Sprite> Car();  // a car seen from the side
    static std::shared_ptr<engine::Sprite> Wallet();
    static std::shared_ptr<engine::Sprite> Map();      // a folded map with a pin
    static std::shared_ptr<engine::Sprite> Chevron();  // pointing left
    static std::shared_ptr<engine::Sprite> Check();
    static std::shared_ptr<engine::Sprite> Padlock();
    static std::shared_ptr<engine::Sprite> Swipe();  // a hand between two arrows
};

}  // namespace content
