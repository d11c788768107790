#pragma once

#include <vector>

#include "garage/CarModifiedPriceData.h"

// The price catalogue of customisation, indexed by price-list number (a garage bay, or a
// marketplace car's own list).
struct ModifiedPriceData {
    std::vector<CarModifiedPriceData> carModifiedPriceDatas;
};
