#pragma once

namespace content {

// "PlateAuction", after a restoration level of the licence-plate flow: the restored car back on
// the inspection spot, the money bar, and the tool reward box while tools remain locked.
class PlateAuctionScene {
  public:
    static constexpr const char* kName = "PlateAuction";

    static void Register();
    static void Build();
};

}  // namespace content
