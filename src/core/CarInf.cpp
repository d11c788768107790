#include "core/CarInf.h"

#include "core/Money.h"

void CarInf::Sync(float data) {
    floatPrice = data;
    carBuyPrice = Money::RoundToInt32(data);
    if (carID < INT32_MAX) ++carID;
    LevelName = "Level " + std::to_string(carID);
}
