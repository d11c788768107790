#pragma once

#include <cstdint>
#include <vector>

// The price of every car and its three offers. Single precision throughout, halves rounded to the
// even neighbour, so that the sequence is the same on every device.
class Economy {
  public:
    // The last car number whose price, next price and offers all fit a 32-bit price: the price
    // sequence stops there, so no record the game writes goes beyond it.
    static constexpr int kLastCarID = 28081;

    // The price of the car after the one numbered carID that costs floatPrice.
    static float CarPriceFormula(float floatPrice, int carID);
    // 0 up to level 1; 850 plus 100 × k^0.7 for k = 2 … level, added in that order.
    static float GetCarPrice(int level);
    // Overwrites entries 0, 1 and 2 with the offers for carID, rising in that order; a shorter
    // list is grown to three first.
    static std::vector<int32_t>& OffersFormula(int carID, std::vector<int32_t>& offers);

  private:
    static float Step(int k);
};
