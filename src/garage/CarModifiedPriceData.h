#pragma once

#include <vector>

#include "garage/Price.h"

// One price list: the prices of every part type of the cars that use it.
struct CarModifiedPriceData {
    std::vector<Price> prices;

    // The first list of that type, or null.
    const Price* Find(type_ModifiedData type) const {
        for (const Price& price : prices)
            if (price.type == type) return &price;
        return nullptr;
    }
};
