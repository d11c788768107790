#include "core/Economy.h"

#include <cmath>

#include "core/Money.h"

// The exponent is the float 0.7 widened, and the power is taken in double and rounded back to
// float, which is what the published figures were computed with.
float Economy::Step(int k) {
    float power = static_cast<float>(std::pow(static_cast<double>(k), static_cast<double>(0.7f)));
    return 100.0f * power;
}

float Economy::CarPriceFormula(float floatPrice, int carID) {
    return floatPrice + Step(carID + 1);
}

float Economy::GetCarPrice(int level) {
    if (level <= 1) return 0;
    float price = 850.0f;
    for (int k = 2; k <= level; ++k) price += Step(k);
    return price;
}

std::vector<int32_t>& Economy::OffersFormula(int carID, std::vector<int32_t>& offers) {
    // A record written without offers would otherwise be indexed past its end.
    if (offers.size() < 3) offers.resize(3, 0);
    float a = GetCarPrice(carID + 1);
    float d = GetCarPrice(carID + 2) - a;
    offers[0] = Money::RoundToInt32(a + d / 50.0f);
    offers[1] = Money::RoundToInt32(a + d / 20.0f);
    offers[2] = Money::RoundToInt32(a + d / 5.0f);
    return offers;
}
