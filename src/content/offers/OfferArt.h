#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

// The offers' pictures, painted once per run: the wrapped gift box (also the hubs' gift meter)
// and the ribbon banner of the offer card.
class OfferArt {
public:
    static std::shared_ptr<engine::Sprite> GiftBox();
    static std::shared_ptr<engine::Sprite> Rays();
};

}  // namespace content
