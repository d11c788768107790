/*
 * Serves fixed data for the marketplace cars by index: model, price, save name, a stock record and
 * the part price lists. An index is clamped before use, so -1 reads car 0 instead of running off a
 * table. Records and price lists live in function-local statics, so references handed out stay
 * valid.
 */
#include "content/garage/MarketCars.h"

#include <algorithm>
#include <array>

#include "content/car/CarPartVariants.h"
#include "core/ModifiedData.h"
#include "garage/ModifiedPriceData.h"

namespace content {
namespace {

// Cheapest first: the first comes within reach after a few cars sold.
constexpr std::array<int, MarketCars::kCount> kModels = {14, 22, 31, 38, 45};
constexpr std::array<int, MarketCars::kCount> kPrices = {6000, 9500, 15000, 24000, 38000};
// Items 3 and 6 come with a video, item 0 is the car's own part.
constexpr std::array<int, 7> kBasePrices = {0, 300, 900, 0, 2200, 4800, 0};

int ClampIndex(int index) {
    return std::clamp(index, 0, MarketCars::kCount - 1);
}

}  // namespace

int MarketCars::Model(int index) {
    return kModels[size_t(ClampIndex(index))];
}

int MarketCars::Price(int index) {
    return kPrices[size_t(ClampIndex(index))];
}

int MarketCars::PriceList(int index) {
    return ClampIndex(index);
}

std::string MarketCars::SaveName(int index) {
    return "PersonalCar" + std::to_string(ClampIndex(index) + 1) + "Modified";
}

// Each call resets the one shared slot of this car, so earlier references see the reset too, and
// stored values have to be loaded after it. The price is set last because the assignment replaces
// the whole record.
ModifiedData& MarketCars::FreshRecord(int index) {
    static std::array<ModifiedData, kCount> records;
    index = ClampIndex(index);
    std::vector<type_ModifiedData> types(CarPartVariants::kTypes.begin(), CarPartVariants::kTypes.end());
    ModifiedData& record = records[size_t(index)];
    record = ModifiedData::WithStockParts(SaveName(index), types);
    record.price = Price(index);
    return record;
}

const ModifiedPriceData& MarketCars::Prices() {
    static const ModifiedPriceData prices = [] {
        ModifiedPriceData data;
        for (int car = 0; car < kCount; ++car) {
            CarModifiedPriceData list;
            for (size_t t = 0; t < CarPartVariants::kTypes.size(); ++t) {
                ::Price price;
                price.type = CarPartVariants::kTypes[t];
                int weight = 2 + int(t % 3);
                // Integer maths from left to right: weight 3 turns 300 into 450, and car 1 makes
                // that 450 * 3 / 2 = 675. Zero stays zero.
                for (int base : kBasePrices) price.value.push_back(base * weight / 2 * (car + 2) / 2);
                list.prices.push_back(price);
            }
            data.carModifiedPriceDatas.push_back(list);
        }
        return data;
    }();
    return prices;
}

}  // namespace content
