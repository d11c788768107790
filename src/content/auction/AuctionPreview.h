#pragma once

#include "platform/Component.h"

namespace content {

// The sale scene played a few steps ahead by itself, for looking at a later screen: the claim
// panel after the sell button ("AuctionClaim"), the full tool reward box after a sale
// ("AuctionToolBox"), or the tools it names once tapped open ("AuctionTools"). It presses what a
// player would press; the scene does the rest.
class AuctionPreview : public engine::Component {
  public:
    enum class Step { Claim, ToolBox, Tools };
    static constexpr const char* kClaimScene = "AuctionClaim";
    static constexpr const char* kToolBoxScene = "AuctionToolBox";
    static constexpr const char* kToolsScene = "AuctionTools";

    Step step = Step::Claim;

    static void Register();
    void Start() override;

  private:
    engine::Routine Play();
};

}  // namespace content
