/*
 * Checks a save record field by field and describes the first value out of bounds. Fault passes
 * one Checker through the car, tool and offer-car checks; it keeps the earliest fault and ignores
 * what later checks find, so the order of calls decides which fault is reported. The upper bounds
 * for prices and offers come from the economy formulas at the last car, worked out on first use
 * and then reused.
 */
#include "core/SaveRecordCheck.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Economy.h"
#include "core/GameData.h"
#include "core/Money.h"

namespace {

// The top of int32, so for an int32 field only the lower bound can fail.
constexpr int64_t kNoLimit = std::numeric_limits<int32_t>::max();
constexpr int32_t kFirstCarPrice = 850;
constexpr int kToolLevels = 3;      // level 0 owned from the start, levels 1 and 2 bought
constexpr int kRewardBoxes = 4;     // boxes the tool reward panel opens
constexpr int kFirstNamedCars = 2;  // the first offer and marketplace cars remembered
constexpr int kFirstPersonalCar = 6;

// One check after another; the first fault found is kept.
class Checker {
  public:
    // Both bounds are inclusive. Values are taken as int64 so that int32 fields and limits compare
    // without conversion trouble.
    void Int(const std::string& field, int64_t value, int64_t low, int64_t high) {
        if (!fault_.empty() || (value >= low && value <= high)) return;
        fault_ = field + ": expected " + std::to_string(low) + " to " + std::to_string(high) + ", found " +
                 std::to_string(value);
    }
    void Float(const std::string& field, float value, float low, float high) {
        // NaN and infinities are faults whatever the range.
        if (!fault_.empty() || (std::isfinite(value) && value >= low && value <= high)) return;
        fault_ = field + ": expected " + std::to_string(low) + " to " + std::to_string(high) + ", found " +
                 std::to_string(value);
    }
    void Size(const std::string& field, size_t size, size_t low, size_t high) {
        if (!fault_.empty() || (size >= low && size <= high)) return;
        fault_ = field + ": expected " + std::to_string(low) + " to " + std::to_string(high) +
                 " entries, found " + std::to_string(size);
    }
    // Names the element in the fault, as in "carInfo.offers[1]". An empty list passes, so the
    // length needs its own Size check.
    void Ints(const std::string& field, const std::vector<int32_t>& values, int64_t low, int64_t high) {
        for (size_t i = 0; i < values.size(); ++i)
            Int(field + "[" + std::to_string(i) + "]", values[i], low, high);
    }
    void Text(const std::string& field, const std::string& value, const std::string& expected) {
        if (!fault_.empty() || value == expected) return;
        // The found text is cut to 40 bytes to keep a damaged record from flooding the message.
        fault_ = field + ": expected \"" + expected + "\", found \"" + value.substr(0, 40) + "\"";
    }
    const std::string& fault() const { return fault_; }

  private:
    std::string fault_;
};

void CheckCar(Checker& c, const CarInf& car) {
    c.Int("carInfo.carID", car.carID, 1, Economy::kLastCarID);
    // The name must agree with the number: carID 3 requires exactly "Level 3".
    c.Text("carInfo.LevelName", car.LevelName, "Level " + std::to_string(car.carID));
    c.Float("carInfo.floatPrice", car.floatPrice, kFirstCarPrice, SaveRecordCheck::LargestFloatPrice());
    // The whole-number price shares the float price's ceiling, rounded the same way as other
    // prices in Money.
    c.Int("carInfo.carBuyPrice", car.carBuyPrice, kFirstCarPrice,
          Money::RoundToInt32(SaveRecordCheck::LargestFloatPrice()));
    // Fewer than three offers are accepted, down to none.
    c.Size("carInfo.offers", car.offers.size(), 0, 3);
    c.Ints("carInfo.offers", car.offers, 0, SaveRecordCheck::LargestOffer());
}

void CheckTools(Checker& c, const GameData& d) {
    // Visit is not const, so it runs on a copy of the levels of the const record.
    PhysicLevels levels = d.physicLevels;
    auto check = [&c](const char* name, int32_t level) {
        c.Int(std::string("physicLevels.") + name, level, 0, kToolLevels - 1);
    };
    // The visitor has a name because Visit takes it by non-const reference, which a temporary
    // cannot bind to. Each level is checked against 0 to 2.
    levels.Visit(check);
    for (size_t t = 0; t < d.physicsPrice.size(); ++t) {
        const PhysicsPrice& price = d.physicsPrice[t];
        std::string at = "physicsPrice[" + std::to_string(t) + "].";
        c.Int(at + "currentPrice", price.currentPrice, 0, kNoLimit);
        c.Int(at + "currentValue", price.currentValue, 0, kNoLimit);
        c.Int(at + "rewardValue", price.rewardValue, 0, kNoLimit);
        // An empty list is filled by the shop with the first level owned.
        if (!price.unlocked.empty()) c.Size(at + "unlocked", price.unlocked.size(), kToolLevels, kToolLevels);
    }
    c.Int("upgradeMoney", d.upgradeMoney, 0, kNoLimit);
    c.Int("gamePhysics.totalPhysic", d.gamePhysics.totalPhysic, 0, GameData::kToolCount);
    c.Int("gamePhysics.unlockPhysicCount", d.gamePhysics.unlockPhysicCount, 0, kRewardBoxes);
    // A fraction from 0 to 1, not a number up to 100.
    c.Float("gamePhysics.lockPhysicPercent", d.gamePhysics.lockPhysicPercent, 0, 1);
}

void CheckOfferCars(Checker& c, const GameData& d) {
    const size_t cars = GameData::kOfferCarCount;
    c.Int("offerCounter", d.offerCounter, 0, kNoLimit);
    // Older records may know fewer offer cars, and places from before the garage numbered them
    // (the renumbering gives them their places).
    c.Size("offerCarInfo", d.offerCarInfo.size(), 0, cars);
    // This length is checked apart from offerCarInfo's, so code that indexes both lists must not
    // assume they are equally long.
    c.Size("offerCarUnlockCounter", d.offerCarUnlockCounter.size(), 0, cars);
    c.Ints("offerCarUnlockCounter", d.offerCarUnlockCounter, 0, kNoLimit);
    c.Size("firstOpenOfferCarsID", d.firstOpenOfferCarsID.size(), 0, kFirstNamedCars);
    // Offer cars are numbered from 0, so the highest number is one below the count.
    c.Ints("firstOpenOfferCarsID", d.firstOpenOfferCarsID, 0, GameData::kOfferCarCount - 1);
    c.Size("firstOpenPersonalCarsID", d.firstOpenPersonalCarsID.size(), 0, kFirstNamedCars);
    // Personal cars are numbered from 6: a count of 4, for example, would allow 6 to 9.
    c.Ints("firstOpenPersonalCarsID", d.firstOpenPersonalCarsID, kFirstPersonalCar,
           kFirstPersonalCar + GameData::kPersonalCarCount - 1);
}

}  // namespace

float SaveRecordCheck::LargestFloatPrice() {
    // The static is initialised on the first call, so the formula runs once however many records
    // are checked.
    static const float largest = Economy::GetCarPrice(Economy::kLastCarID);
    return largest;
}

int SaveRecordCheck::LargestOffer() {
    static const int largest = [] {
        std::vector<int32_t> offers;
        // The third offer of the last car serves as the ceiling for every offer of every car.
        return Economy::OffersFormula(Economy::kLastCarID, offers)[2];
    }();
    return largest;
}

int SaveRecordCheck::LargestLevel() {
    return GameData::kPurchaseSlots + GameData::kOfferCarCount;
}

std::string SaveRecordCheck::Fault(const GameData& d) {
    Checker c;
    CheckCar(c, d.carInfo);
    // After the sale of the last car of the row the current car is one past it, until the hub
    // starts the game over.
    c.Int("currentCarID", d.currentCarID, 0, GameData::kPurchaseSlots);
    c.Int("level", d.level, 0, LargestLevel());
    c.Int("gift", d.gift, 0, kNoLimit);
    // Equal low and high bounds demand exactly one entry per purchase slot, unlike the offer-car
    // lists, which may be shorter.
    c.Size("carSoldInfo", d.carSoldInfo.size(), GameData::kPurchaseSlots, GameData::kPurchaseSlots);
    CheckTools(c, d);
    CheckOfferCars(c, d);
    c.Int("selectLanguage", d.selectLanguage, 0, GameData::kLanguageCount);
    return c.fault();
}
