#pragma once

namespace content {

// The outdoor yard of the free drive: grass all round, a road loop, a concrete yard with ramps,
// cones, barrels and crates, and spinning coins along the road.
class FreeDriveYard {
  public:
    static void Build();

  private:
    static void Ground();
    static void Road();
    static void Ramps();
    static void Props();
    static void Coins();
};

}  // namespace content
