/*
 * Gives the model, save name, stock record and part prices of the offer cars by bay. The model
 * comes from the level catalogue, so a car follows the entry of its reward level. Indexes are
 * clamped to the valid range, and the records and prices live in function-local statics, so
 * references to them stay valid.
 */
#include "content/garage/OfferCars.h"

#include <algorithm>
#include <array>

#include "content/car/CarPartVariants.h"
#include "content/levels/LevelCatalog.h"
#include "core/ModifiedData.h"
#include "garage/ModifiedPriceData.h"

namespace content {
namespace {

// When the level catalogue cannot be read the cars keep the models they were made with.
constexpr std::array<int, OfferCars::kCount> kFallbackModels = {27, 35, 41, 46, 49, 43};
// Items 3 and 6 come with a video, item 0 is the car's own part.
constexpr std::array<int, 7> kBasePrices = {0, 400, 1200, 0, 3000, 6500, 0};

int ClampIndex(int index) {
    return std::clamp(index, 0, OfferCars::kCount - 1);
}

}  // namespace

// Bay 0 belongs to "RewardLevel1". The built-in model is used both when the catalogue fails to
// load and when it lacks that level; the error text is dropped.
int OfferCars::Model(int index) {
    index = ClampIndex(index);
    std::string error;
    if (const LevelCatalog* catalogue = LevelCatalog::Load(&error))
        if (const LevelEntry* level = catalogue->Find("RewardLevel" + std::to_string(index + 1)))
            return level->car;
    return kFallbackModels[size_t(index)];
}

std::string OfferCars::SaveName(int index) {
    return "SpecialCar" + std::to_string(ClampIndex(index) + 1) + "Modified";
}

// Returns the car's one shared slot after resetting it, so anything still pointing at the record
// sees stock parts again.
ModifiedData& OfferCars::FreshRecord(int index) {
    static std::array<ModifiedData, kCount> records;
    index = ClampIndex(index);
    std::vector<type_ModifiedData> types(CarPartVariants::kTypes.begin(), CarPartVariants::kTypes.end());
    records[size_t(index)] = ModifiedData::WithStockParts(SaveName(index), types);
    return records[size_t(index)];
}

const ModifiedPriceData& OfferCars::Prices() {
    static const ModifiedPriceData prices = [] {
        ModifiedPriceData data;
        for (int bay = 0; bay < kCount; ++bay) {
            CarModifiedPriceData list;
            for (size_t t = 0; t < CarPartVariants::kTypes.size(); ++t) {
                Price price;
                price.type = CarPartVariants::kTypes[t];
                // Wheels and wings cost more than small add-ons.
                int weight = 2 + int(t % 3);
                // For bay 2 and weight 3, base 400 first becomes 600 and then 600 * 3 = 1800, so
                // prices rise by the same amount from bay to bay.
                for (int base : kBasePrices) price.value.push_back(base * weight / 2 * (bay + 1));
                list.prices.push_back(price);
            }
            data.carModifiedPriceDatas.push_back(list);
        }
        return data;
    }();
    return prices;
}

}  // namespace content
