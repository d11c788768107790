#pragma once

namespace content {

// "Marketplace": a showroom with the cars for sale in a row, a price sign over each, and the buy,
// customise, drive and home buttons.
class MarketplaceScene {
  public:
    static constexpr const char* kName = "Marketplace";
    static constexpr float kCarSpacing = 6.0f;

    static void Register();
    static void Build();
};

}  // namespace content
