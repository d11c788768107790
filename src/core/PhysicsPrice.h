#pragma once

#include <cstdint>
#include <vector>

// Shop state of one tool.
struct PhysicsPrice {
    bool reward = false;                             // the tool whose rewarded level the shop is offering
    int32_t currentPrice = 100;                      // the same for levels 1 and 2
    int32_t currentValue = 10;                       // sale bonus of level 1
    int32_t rewardValue = 20;                        // sale bonus of level 2
    std::vector<bool> unlocked{true, false, false};  // one per tool level

    template <class V>
    void Visit(V& v) {
        v("reward", reward);
        v("currentPrice", currentPrice);
        v("currentValue", currentValue);
        v("rewardValue", rewardValue);
        v("unlocked", unlocked);
    }
};
