/*
 * Steps the record to the next car, keeping its price both unrounded and rounded.
 */
#include "core/CarInf.h"

#include "core/Economy.h"
#include "core/Money.h"

void CarInf::Sync(float data) {
    if (carID >= Economy::kLastCarID) return;
    floatPrice = data;
    carBuyPrice = Money::RoundToInt32(data);
    ++carID;
    LevelName = "Level " + std::to_string(carID);
}
