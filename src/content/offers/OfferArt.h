#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// The offers' pictures, painted once per run: the wrapped gift box (also the hubs' gift meter)
// the rays behind the offers and the ring round the current step of the reward row.
class OfferArt {
  public:
    static std::shared_ptr<engine::Sprite> GiftBox();
    static std::shared_ptr<engine::Sprite> Rays();
    // A gold ring: the highlight of the current step, whose image colour only fades it.
    static std::shared_ptr<engine::Sprite> GoldRing();
};

}  // namespace content
