#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The car that is bought, restored and sold next.
struct CarInf {
    std::string LevelName = "Level 1";
    float floatPrice = 850;  // unrounded, so the price sequence does not drift
    int32_t carBuyPrice = 850;
    int32_t carID = 1;  // 1-based number in the price sequence
    std::vector<int32_t> offers;

    // Advances to the next car at price `data` (the next value of the car price formula). The last
    // car of the price sequence stays the current one: past it the prices leave 32 bits.
    void Sync(float data);

    template <class V>
    void Visit(V& v) {
        v("LevelName", LevelName);
        v("floatPrice", floatPrice);
        v("carBuyPrice", carBuyPrice);
        v("carID", carID);
        v("offers", offers);
    }
};
