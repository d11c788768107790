#pragma once

#include <string>

#include "core/GameData.h"

struct ModifiedData;
struct ModifiedPriceData;

namespace content {

// The cars for sale in the marketplace: which car model each is, its price, its customisation
// record and the price list of its parts.
class MarketCars {
  public:
    static constexpr int kCount = GameData::kPersonalCarCount;

    // Model, price and price-list number of marketplace car `index` (0 … kCount − 1).
    static int Model(int index);
    static int Price(int index);
    static int PriceList(int index);
    // The record of marketplace car `index` at its defaults (not bought, stock parts); the scene that
    // shows the car loads the stored one over it.
    static ModifiedData& FreshRecord(int index);
    static std::string SaveName(int index);
    // One price list per marketplace car: dearer cars have dearer parts.
    static const ModifiedPriceData& Prices();
};

}  // namespace content
