#pragma once

#include <cstdint>
#include <string>

namespace autoplay {

// One car sold by the bot, as its progress line tells it.
struct SaleRecord {
    int car = 0;           // the car's number in the price sequence
    int64_t paid = 0;      // what the car cost
    int64_t offer = 0;     // the bidder's offer that was taken
    bool best = false;     // taken through the best-offer video
    bool tripled = false;  // claimed three times over through the claim video
    uint64_t money = 0;    // money once the sale is booked

    std::string Line(int sold) const {
        std::string line = "car " + std::to_string(sold) + " (#" + std::to_string(car) + "): paid " +
                           std::to_string(paid) + ", offer taken " + std::to_string(offer);
        if (best) line += " (best)";
        if (tripled) line += " x3";
        return line + ", money after " + std::to_string(money);
    }
};

}  // namespace autoplay
