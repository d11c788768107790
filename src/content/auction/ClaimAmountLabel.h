#pragma once

#include <vector>

#include "platform/Component.h"

class AuctionManager;
namespace engine {
class Text;
}

namespace content {

// The second line of the claim ×3 designs: what the video pays, three times the offer that the
// claim would book (the best one after a best pick).
class ClaimAmountLabel : public engine::Component {
  public:
    AuctionManager* sale = nullptr;
    std::vector<engine::Text*> labels;

    void Update() override;
};

}  // namespace content
