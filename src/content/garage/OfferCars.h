#pragma once

#include <string>

#include "core/GameData.h"

struct ModifiedData;
struct ModifiedPriceData;

namespace content {

// The six special cars of the one-time offers: which car model each is (the model of its reward
// level), its customisation record and the price lists of its parts.
class OfferCars {
  public:
    static constexpr int kCount = GameData::kOfferCarCount;

    // Model of offer car `index` (0 … 5).
    static int Model(int index);
    // The record of offer car `index`, back at its defaults (stock parts fitted and owned); the
    // scene that shows the car loads the stored one over it.
    static ModifiedData& FreshRecord(int index);
    static std::string SaveName(int index);
    // One price list per garage bay: later bays cost more.
    static const ModifiedPriceData& Prices();
};

}  // namespace content
