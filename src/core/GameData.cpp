/*
 * Supplies the starting purchase slots and passes the record's validity check to SaveRecordCheck.
 */
#include "core/GameData.h"

#include "core/SaveRecordCheck.h"

std::vector<bool> GameData::FirstSoldInfo() {
    std::vector<bool> sold(kPurchaseSlots, false);
    sold[0] = true;
    return sold;
}

std::string GameData::Unplayable() const {
    return SaveRecordCheck::Fault(*this);
}
