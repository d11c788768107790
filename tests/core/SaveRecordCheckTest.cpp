/*
 * Checks the range rules for the player's saved record and that DataManager applies them both when
 * saving and when loading. One table gives, field by field, a change that must be accepted and one
 * that must be refused, and two tests walk it: one for the round trip, one for refusal on both
 * sides. The other tests tie the limits to the Economy formulas they come from. The fixture
 * supplies an empty in-memory store and log, and tests that loop over cases clear the store again
 * before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CarInf.h"
#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SaveRecordCheck.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;
using Change = std::function<void(GameData&)>;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// The last car of the price sequence, as the sales leave it.
void LastCar(GameData& d) {
    d.carInfo.carID = Economy::kLastCarID;
    // The name has to agree with carID; the table shows "Level 7" being refused for a car with
    // another number.
    d.carInfo.LevelName = "Level " + std::to_string(Economy::kLastCarID);
    d.carInfo.floatPrice = SaveRecordCheck::LargestFloatPrice();
    // The buying price is the float price rounded to a whole number, so the two stay in step.
    d.carInfo.carBuyPrice = static_cast<int32_t>(std::nearbyint(SaveRecordCheck::LargestFloatPrice()));
    // The third offer sits exactly on the limit, so raising it by one is enough to be refused.
    d.carInfo.offers = {0, SaveRecordCheck::LargestOffer() - 1, SaveRecordCheck::LargestOffer()};
}

// Both changes are applied to a fresh GameData. A field can have several rows, for instance one
// for each end of its range.
struct FieldCase {
    // Fault's message must contain this text, so it is spelled as the message spells it, index
    // included.
    const char* field;
    Change extreme;  // the farthest value the game itself writes
    Change beyond;   // one step past it, or a value a hostile record held
};

// Built on the first call and shared by both tests that walk it. An empty lambda leaves the
// default record: as extreme it checks that the defaults are accepted, as beyond it means there is
// no bad value to try.
const std::vector<FieldCase>& Cases() {
    static const std::vector<FieldCase> cases = {
        {"carInfo.carID", LastCar,
         [](GameData& d) {
             // Starts from the last car so that its prices and offers are already at their limits,
             // then moves the number one past.
             LastCar(d);
             d.carInfo.carID = Economy::kLastCarID + 1;
         }},
        {"carInfo.carID", LastCar, [](GameData& d) { d.carInfo.carID = kIntMax; }},
        {"carInfo.carID", [](GameData&) {}, [](GameData& d) { d.carInfo.carID = 0; }},
        {"carInfo.LevelName", [](GameData&) {}, [](GameData& d) { d.carInfo.LevelName = "Level 7"; }},
        {"carInfo.floatPrice", LastCar, [](GameData& d) { d.carInfo.floatPrice = 3.4e38f; }},
        {"carInfo.floatPrice", [](GameData&) {}, [](GameData& d) { d.carInfo.floatPrice = -850; }},
        {"carInfo.floatPrice", [](GameData&) {},
         [](GameData& d) { d.carInfo.floatPrice = std::numeric_limits<float>::infinity(); }},
        {"carInfo.carBuyPrice", LastCar, [](GameData& d) { d.carInfo.carBuyPrice = kIntMax; }},
        {"carInfo.carBuyPrice", [](GameData&) {}, [](GameData& d) { d.carInfo.carBuyPrice = -100000; }},
        {"carInfo.offers", LastCar,
         [](GameData& d) {
             // LargestOffer() is below the 32-bit maximum, so adding one does not overflow.
             d.carInfo.offers = {0, 0, SaveRecordCheck::LargestOffer() + 1};
         }},
        {"carInfo.offers", [](GameData&) {},
         [](GameData& d) {
             d.carInfo.offers = {-1, 0, 0};
         }},
        {"carInfo.offers", [](GameData&) {},
         [](GameData& d) {
             // Each of these amounts is in range; the list is refused for holding four offers
             // instead of three.
             d.carInfo.offers = {1, 2, 3, 4};
         }},
        {"money", [](GameData& d) { d.money = std::numeric_limits<uint64_t>::max(); }, [](GameData&) {}},
        {"currentCarID", [](GameData& d) { d.currentCarID = GameData::kPurchaseSlots; },
         [](GameData& d) { d.currentCarID = GameData::kPurchaseSlots + 1; }},
        {"currentCarID", [](GameData&) {}, [](GameData& d) { d.currentCarID = -1; }},
        {"level", [](GameData& d) { d.level = SaveRecordCheck::LargestLevel(); },
         [](GameData& d) { d.level = SaveRecordCheck::LargestLevel() + 1; }},
        {"level", [](GameData&) {}, [](GameData& d) { d.level = -1; }},
        {"gift", [](GameData& d) { d.gift = kIntMax; }, [](GameData& d) { d.gift = -1; }},
        {"carSoldInfo", [](GameData& d) { d.carSoldInfo.assign(GameData::kPurchaseSlots, true); },
         [](GameData& d) { d.carSoldInfo.push_back(false); }},
        {"gamePhysics.totalPhysic", [](GameData& d) { d.gamePhysics.totalPhysic = GameData::kToolCount; },
         [](GameData& d) { d.gamePhysics.totalPhysic = -4; }},
        {"gamePhysics.unlockPhysicCount", [](GameData& d) { d.gamePhysics.unlockPhysicCount = 4; },
         [](GameData& d) { d.gamePhysics.unlockPhysicCount = 5; }},
        {"gamePhysics.lockPhysicPercent", [](GameData& d) { d.gamePhysics.lockPhysicPercent = 0; },
         [](GameData& d) { d.gamePhysics.lockPhysicPercent = -0.25f; }},
        {"gamePhysics.lockPhysicPercent", [](GameData& d) { d.gamePhysics.lockPhysicPercent = 1; },
         [](GameData& d) { d.gamePhysics.lockPhysicPercent = std::nanf(""); }},
        {"offerCounter", [](GameData& d) { d.offerCounter = kIntMax; },
         [](GameData& d) { d.offerCounter = -5; }},
        {"offerCarInfo", [](GameData& d) { d.offerCarInfo.assign(GameData::kOfferCarCount, true); },
         [](GameData& d) { d.offerCarInfo.push_back(true); }},
        {"offerCarUnlockCounter", [](GameData& d) { d.offerCarUnlockCounter = {0, 1, 2, 3, 4, 5}; },
         [](GameData& d) { d.offerCarUnlockCounter = {0, -1, 2, 3, 4, 5}; }},
        {"physicLevels.leverLevel", [](GameData& d) { d.physicLevels.leverLevel = 2; },
         [](GameData& d) { d.physicLevels.leverLevel = 3; }},
        {"physicLevels.grindLevel", [](GameData&) {}, [](GameData& d) { d.physicLevels.grindLevel = -1; }},
        {"physicsPrice[7].currentPrice", [](GameData& d) { d.physicsPrice[7].currentPrice = 0; },
         [](GameData& d) { d.physicsPrice[7].currentPrice = -100; }},
        {"physicsPrice[0].rewardValue", [](GameData& d) { d.physicsPrice[0].rewardValue = 0; },
         [](GameData& d) { d.physicsPrice[0].rewardValue = -20; }},
        {"physicsPrice[3].unlocked",
         [](GameData& d) {
             d.physicsPrice[3].unlocked = {true, true, true};
         },
         [](GameData& d) {
             // Three flags are accepted with all of them set, so it is the fourth that makes this
             // list too long.
             d.physicsPrice[3].unlocked = {true, true, true, true};
         }},
        {"upgradeMoney", [](GameData& d) { d.upgradeMoney = kIntMax; },
         [](GameData& d) { d.upgradeMoney = kIntMin; }},
        {"firstOpenOfferCarsID",
         [](GameData& d) {
             // Two ids are accepted and need not be in rising order; 5 is the highest offer car,
             // as 6 is refused.
             d.firstOpenOfferCarsID = {5, 0};
         },
         [](GameData& d) { d.firstOpenOfferCarsID = {6}; }},
        {"firstOpenOfferCarsID", [](GameData&) {},
         [](GameData& d) {
             // All three ids are valid by themselves; the length of the list is what is refused.
             d.firstOpenOfferCarsID = {1, 2, 3};
         }},
        {"firstOpenPersonalCarsID",
         [](GameData& d) {
             // Personal cars are numbered on from the offer cars, so their ids begin at 6, and 5
             // is refused here although it is valid in the offer list.
             d.firstOpenPersonalCarsID = {6, 7};
         },
         [](GameData& d) { d.firstOpenPersonalCarsID = {5}; }},
        {"firstOpenPersonalCarsID",
         [](GameData& d) {
             // The last personal id is the two counts added together less one; the sum itself is
             // already one too far.
             d.firstOpenPersonalCarsID = {GameData::kOfferCarCount + GameData::kPersonalCarCount - 1};
         },
         [](GameData& d) {
             d.firstOpenPersonalCarsID = {GameData::kOfferCarCount + GameData::kPersonalCarCount};
         }},
        {"selectLanguage", [](GameData& d) { d.selectLanguage = GameData::kLanguageCount; },
         [](GameData& d) { d.selectLanguage = GameData::kLanguageCount + 1; }},
        {"selectLanguage", [](GameData&) {}, [](GameData& d) { d.selectLanguage = -1; }},
    };
    return cases;
}

// The same set-up as for the car records: the shared log and store are emptied for each test, and
// the echo is turned back on at the end.
class SaveRecordCheckTest : public ::testing::Test {
  protected:
    SaveRecordCheckTest() {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::OpenInMemory();
    }
    ~SaveRecordCheckTest() override {
        PlayerPrefs::Close();
        Log::SetEcho(true);
    }
    // Counts error lines since the last Log::Clear(), so a test that wants a count for one case
    // must clear the log first.
    static int Errors() {
        int n = 0;
        for (const engine::LogLine& line : Log::Lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

// Whatever the game writes at the edge of a field's range it must read back as written: a save
// the reader refused would throw the player's progress aside at the next start.
TEST_F(SaveRecordCheckTest, EveryFieldAtItsExtremeIsStoredAndReadBackAsWritten) {
    for (const FieldCase& c : Cases()) {
        PlayerPrefs::DeleteAll();
        GameData written;
        c.extreme(written);
        // Checked before saving because Save does not store a record with a fault; without this, a
        // wrong limit would only show later as a puzzling mismatch after loading.
        ASSERT_EQ(SaveRecordCheck::Fault(written), "") << c.field;
        DataManager::Save(written);

        GameData read;
        read.money = 1;  // a field the record must overwrite
        DataManager::Load(read);
        EXPECT_EQ(engine::JsonRecord::WriteText(read), engine::JsonRecord::WriteText(written)) << c.field;
        // No damaged copy may exist, so the record was accepted and not set aside.
        EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::dataDamaged)) << c.field;
    }
}

// Past the range, a stored record is kept aside as a damaged one, and the game never stores one.
TEST_F(SaveRecordCheckTest, AFieldPastWhatTheGameWritesIsRefusedByTheReaderAndTheWriter) {
    for (const FieldCase& c : Cases()) {
        GameData hostile;
        c.beyond(hostile);
        // A change that leaves the default record as it was has nothing to refuse. This skips
        // money, where every uint64_t value is allowed.
        if (engine::JsonRecord::WriteText(hostile) == engine::JsonRecord::WriteText(GameData{})) continue;
        // The message is searched for the field name, not compared in full, so its other wording
        // is free to change.
        EXPECT_NE(SaveRecordCheck::Fault(hostile).find(c.field), std::string::npos)
            << c.field << ": " << SaveRecordCheck::Fault(hostile);

        PlayerPrefs::DeleteAll();
        Log::Clear();
        GameData sound;
        sound.money = 321;
        DataManager::Save(sound);
        // The writer's half: this save must be refused and logged, leaving the record with 321 in
        // the store. The first save and the load after it add no errors, hence exactly one.
        DataManager::Save(hostile);
        GameData stored;
        DataManager::Load(stored);
        EXPECT_EQ(stored.money, 321u) << c.field << ": the last sound record stays";
        EXPECT_EQ(Errors(), 1) << c.field;

        std::string text = engine::JsonRecord::WriteText(hostile);
        // The reader's half: the text is put straight into the store, since Save would not let it
        // through.
        PlayerPrefs::SetString(PrefKeys::data, text);
        GameData memory;
        // A value found in neither stored record, so 55 afterwards proves that a refused load
        // leaves the caller's data untouched.
        memory.money = 55;
        DataManager::Load(memory);
        EXPECT_EQ(memory.money, 55u) << c.field;
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::dataDamaged), text) << c.field;
    }
}

// A hostile price record must neither overflow the price formula nor hold a frame for a minute
// walking the formula up to a car number no sale reaches.
TEST_F(SaveRecordCheckTest, AHugeCarNumberIsKeptAsideBeforeAnyPriceIsWorkedOut) {
    // The last value is the nearest number that must be refused; the two others are so large that
    // walking the price formula up to them would take very long.
    for (int32_t carID : {kIntMax, 2000000000, Economy::kLastCarID + 1}) {
        PlayerPrefs::DeleteAll();
        std::string text = R"({"carInfo":{"carID":)" + std::to_string(carID) + "}}";
        PlayerPrefs::SetString(PrefKeys::data, text);
        GameData d;
        DataManager::Load(d);
        // Car 1 is what the fresh GameData began with, so nothing of the refused record was taken
        // over.
        EXPECT_EQ(d.carInfo.carID, 1) << carID;
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::dataDamaged), text) << carID;
    }
}

// The bound is where the prices leave 32 bits: every price and offer of the last car still fits.
TEST_F(SaveRecordCheckTest, TheLastCarIsTheLastWhosePricesFitAndTheSequenceStopsThere) {
    // Together the two checks pin kLastCarID: the price two cars further still fits and the price
    // three cars further does not. They compare as double because it holds the 32-bit maximum
    // exactly, while a float would round it up to 2,147,483,648.
    EXPECT_LT(double(Economy::GetCarPrice(Economy::kLastCarID + 2)), double(kIntMax));
    EXPECT_GE(double(Economy::GetCarPrice(Economy::kLastCarID + 3)), double(kIntMax));
    std::vector<int32_t> offers;
    Economy::OffersFormula(Economy::kLastCarID, offers);
    // The third offer is the one compared with the limit, and LargestOffer() must be exactly what
    // the formula gives for the last car.
    EXPECT_LT(offers[2], kIntMax);
    EXPECT_EQ(offers[2], SaveRecordCheck::LargestOffer());

    CarInf car;
    car.carID = Economy::kLastCarID - 1;
    car.floatPrice = Economy::GetCarPrice(car.carID);
    // Begins one car before the end and sells three times: the first sale moves on to the last
    // car, and the other two must leave the number and the price where they are.
    for (int sale = 0; sale < 3; ++sale) car.Sync(Economy::CarPriceFormula(car.floatPrice, car.carID));
    EXPECT_EQ(car.carID, Economy::kLastCarID);
    EXPECT_EQ(car.floatPrice, SaveRecordCheck::LargestFloatPrice());
    GameData d;
    d.carInfo = car;
    // The offers are worked out for the car just reached, so that Fault judges a record as the
    // sales would leave it and not one with offers from the defaults.
    Economy::OffersFormula(d.carInfo.carID, d.carInfo.offers);
    EXPECT_EQ(SaveRecordCheck::Fault(d), "");
}

}  // namespace
