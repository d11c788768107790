#pragma once

class AuctionManager;
namespace engine {
class Transform;
}

namespace content {

// The sale's screen: money and car value on top, the "sold" stamp, and the offer panel with the
// bidder card, the offer buttons and the claim panel. Every widget the sale reads or writes is
// handed to the AuctionManager; the buttons call its handlers.
class AuctionPanels {
  public:
    static void Build(engine::Transform* canvas, AuctionManager* sale);

  private:
    static void TopBar(engine::Transform* canvas, AuctionManager* sale);
    static void SoldStamp(engine::Transform* canvas, AuctionManager* sale);
    static void BidderCard(engine::Transform* panel, AuctionManager* sale);
    static void OfferButtons(engine::Transform* panel, AuctionManager* sale);
    static void ClaimArea(engine::Transform* panel, AuctionManager* sale);
    static void AnimateOfferPanel(AuctionManager* sale, engine::Transform* card);
};

}  // namespace content
