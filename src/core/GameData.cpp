#include "core/GameData.h"

std::vector<bool> GameData::FirstSoldInfo() {
    std::vector<bool> sold(kPurchaseSlots, false);
    sold[0] = true;
    return sold;
}
