#pragma once

#include <string>
#include <vector>

#include "content/car/CarModel.h"

namespace content {

// The 50 car models of the game, numbered 0-49 in the order the player meets them: small
// hatchbacks first, sports cars last.
class CarModelCatalog {
  public:
    static constexpr int kModelCount = 50;

    // Numbers outside 0-49 are clamped into that range.
    static const CarModel& Get(int number);
    static const std::vector<CarModel>& All();
    static const char* FamilyName(BodyFamily family);
};

}  // namespace content
