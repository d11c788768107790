#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace content {

// The sale scene's pictures, painted once per run when first shown or read: bidder portraits, the
// tool reward box and its lock, the pictures of the unlocked tools and their glowing backgrounds.
class AuctionArt {
  public:
    static constexpr int kPortraitCount = 8;

    static const std::vector<std::shared_ptr<engine::Sprite>>& Portraits();
    // One per reward box, in unlock order: hammer & screwdriver, laser & scraper, foam & wash,
    // lever.
    static const std::vector<std::shared_ptr<engine::Sprite>>& ToolPictures();
    static const std::vector<std::shared_ptr<engine::Sprite>>& ToolGrounds();
    // Grinder & spray can, for the level orders that start with those tools.
    static std::shared_ptr<engine::Sprite> GrindPaintPicture();
    static std::shared_ptr<engine::Sprite> Box();
    static std::shared_ptr<engine::Sprite> Lock();
    static std::shared_ptr<engine::Sprite> Burst();
    static std::shared_ptr<engine::Sprite> Coin();
};

}  // namespace content
