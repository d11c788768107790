#include "core/GameData.h"

namespace {

std::string Found(const char* field, const std::string& expected, int64_t value) {
    return std::string(field) + ": expected " + expected + ", found " + std::to_string(value);
}

}  // namespace

std::vector<bool> GameData::FirstSoldInfo() {
    std::vector<bool> sold(kPurchaseSlots, false);
    sold[0] = true;
    return sold;
}

std::string GameData::Unplayable() const {
    if (currentCarID < 0 || currentCarID >= kPurchaseSlots)
        return Found("currentCarID", "a car slot from 0 to " + std::to_string(kPurchaseSlots - 1),
                     currentCarID);
    if (level < 0) return Found("level", "a non-negative integer", level);
    if (carSoldInfo.size() != kPurchaseSlots)
        return "carSoldInfo: expected an array of " + std::to_string(kPurchaseSlots) + " entries, found " +
               std::to_string(carSoldInfo.size());
    if (carInfo.carID < 0) return Found("carInfo.carID", "a non-negative integer", carInfo.carID);
    return {};
}
