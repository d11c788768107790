#pragma once

namespace content {

// The purchase hub "PurchaseScene": the car slots (a straight row, or eight regions with their
// own scenery), the money and buy controls, the map of the regions, and the attachment points
// where the tool shop and the gift meter are built in.
class PurchaseScene {
  public:
    static constexpr const char* kName = "PurchaseScene";
    static constexpr int kMaximumLevelCount = 200;
    static constexpr int kSlotsEachSide = 2;  // the hub's first row: the current car and two each side

    static void Register();
    static void Build();
};

}  // namespace content
