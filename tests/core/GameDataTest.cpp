/*
 * Guards the shape and the starting values of the saved game record, and the way CarInf.Sync moves
 * on to the next car. Records are written to JSON text and read back, so key order, defaults and
 * missing keys are checked in the form that is actually stored. The Sync tests follow one price
 * into the rounded buy price, the next car number and the level name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CarInf.h"
#include "core/GameData.h"
#include "platform/JsonRecord.h"

namespace {

using Json = nlohmann::ordered_json;

// Returns the keys in stored order. This relies on ordered_json, as the plain json type of the
// library would sort them by name.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(GameDataTest, StoredJsonKeysFollowTheFieldOrder) {
    Json json = Json::parse(engine::JsonRecord::WriteText(GameData{}));
    // Whole lists are compared, so a renamed, added, dropped or moved field fails the test. A
    // renamed key would leave the value in existing saves unread.
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{
                  "carInfo", "money", "currentCarID", "level", "gift", "carSoldInfo", "gamePhysics",
                  "offerCounter", "offerCarInfo", "offerCarUnlockCounter", "physicLevels", "physicsPrice",
                  "upgradeMoney", "toolRewardMoney", "modifiedRewardMoney", "firstOpenOfferCarsID",
                  "firstOpenPersonalCarsID", "selectLanguage"}));
    EXPECT_EQ(Keys(json["carInfo"]),
              (std::vector<std::string>{"LevelName", "floatPrice", "carBuyPrice", "carID", "offers"}));
    EXPECT_EQ(Keys(json["gamePhysics"]),
              (std::vector<std::string>{"totalPhysic", "unlockPhysicCount", "lockPhysicPercent"}));
    EXPECT_EQ(Keys(json["physicLevels"]),
              (std::vector<std::string>{"grindLevel", "paintLevel", "hammerLevel", "screwLevel", "laserLevel",
                                        "scrapeLevel", "foamAndWashLevel", "leverLevel"}));
    ASSERT_TRUE(json["physicsPrice"].is_array());
    EXPECT_EQ(
        Keys(json["physicsPrice"][0]),
        (std::vector<std::string>{"reward", "currentPrice", "currentValue", "rewardValue", "unlocked"}));
}

// The first-run record must be the state the restart after the last level writes, so the two
// starts of the game cannot drift apart.
TEST(GameDataTest, FirstRunStateIsTheRestartState) {
    GameData d;
    EXPECT_EQ(d.money, 0u);
    EXPECT_EQ(d.currentCarID, 0);
    EXPECT_EQ(d.level, 0);
    ASSERT_EQ(d.carSoldInfo.size(), 200u);
    // The first slot is taken from the start. The count after it shows that it is the only one.
    EXPECT_TRUE(d.carSoldInfo[0]);
    EXPECT_EQ(std::count(d.carSoldInfo.begin(), d.carSoldInfo.end(), true), 1);
    EXPECT_EQ(d.upgradeMoney, 0);
    EXPECT_EQ(d.gamePhysics.totalPhysic, 4);
    EXPECT_EQ(d.gamePhysics.unlockPhysicCount, 0);
    EXPECT_FLOAT_EQ(d.gamePhysics.lockPhysicPercent, 1.0f);
    EXPECT_EQ(d.offerCounter, 0);
    EXPECT_EQ(d.offerCarInfo, std::vector<bool>(6, false));
    EXPECT_EQ(d.offerCarUnlockCounter.size(), d.offerCarInfo.size());
    // Going through the JSON form covers each tool level without naming it, so a level added later
    // is checked as well.
    Json levels = engine::JsonRecord::Write(d.physicLevels);
    for (const auto& [tool, level] : levels.items()) EXPECT_EQ(level, 0) << tool;
    for (const PhysicsPrice& tool : d.physicsPrice) {
        EXPECT_EQ(tool.currentPrice, 100);
        EXPECT_EQ(tool.currentValue, 10);
        EXPECT_EQ(tool.unlocked, (std::vector<bool>{true, false, false}));
    }
    EXPECT_EQ(d.carInfo.LevelName, "Level 1");
    EXPECT_FLOAT_EQ(d.carInfo.floatPrice, 850);
    EXPECT_EQ(d.carInfo.carBuyPrice, 850);
    EXPECT_EQ(d.carInfo.carID, 1);
    EXPECT_EQ(d.selectLanguage, 0);
}

TEST(GameDataTest, ARecordWrittenIsReadBackTheSame) {
    GameData d;
    // Too large for 32 bits, so a money field cut down on the way out or back would show.
    d.money = 12345678901234ull;
    d.carInfo.Sync(1234.25f);
    d.carInfo.offers = {900, 1100, 1500};
    d.offerCarInfo[3] = true;
    d.physicsPrice[4].unlocked = {true, true, false};
    d.firstOpenOfferCarsID = {3};
    std::string text = engine::JsonRecord::WriteText(d);
    GameData back;
    ASSERT_TRUE(engine::JsonRecord::ReadText(text, back));
    // Comparing the two texts covers all stored fields at once, including those this test leaves
    // at their defaults.
    EXPECT_EQ(engine::JsonRecord::WriteText(back), text);
}

TEST(GameDataTest, AKeyMissingFromAnOlderRecordKeepsTheValueInMemory) {
    GameData d;
    d.selectLanguage = 4;
    d.upgradeMoney = 70;
    ASSERT_TRUE(engine::JsonRecord::ReadText(R"({"money": 900, "carInfo": {"carID": 3}})", d));
    EXPECT_EQ(d.money, 900u);
    EXPECT_EQ(d.carInfo.carID, 3);
    // Merging works inside nested objects too. The stored carInfo has just a carID, so the name
    // stays \"Level 1\" although the number is now 3.
    EXPECT_EQ(d.carInfo.LevelName, "Level 1");
    EXPECT_EQ(d.selectLanguage, 4);
    EXPECT_EQ(d.upgradeMoney, 70);
}

struct SyncCase {
    float price;
    int32_t expectedBuyPrice;
};

// A half goes to the even whole number: 850.5 drops to 850 while 851.5 rises to 852. Values just
// beside the half, such as 850.49 and 850.51, go to the nearer one. floatPrice keeps the unrounded
// price.
TEST(GameDataTest, SyncRoundsHalvesToTheEvenNeighbour) {
    for (SyncCase c : {SyncCase{850.5f, 850},
                       {851.5f, 852},
                       {850.49f, 850},
                       {850.51f, 851},
                       {0.5f, 0},
                       {1.5f, 2},
                       {999.0f, 999}}) {
        // A fresh car for each price, because Sync also advances the car number.
        CarInf car;
        car.Sync(c.price);
        EXPECT_EQ(car.carBuyPrice, c.expectedBuyPrice) << c.price;
        EXPECT_FLOAT_EQ(car.floatPrice, c.price);
    }
}

// The number goes up before the name is made, so the first Sync turns car 1 into car 2 and names
// it \"Level 2\".
TEST(GameDataTest, SyncNamesTheLevelAfterTheNextCar) {
    CarInf car;
    car.Sync(900);
    EXPECT_EQ(car.carID, 2);
    EXPECT_EQ(car.LevelName, "Level 2");
    car.Sync(950);
    EXPECT_EQ(car.carID, 3);
    EXPECT_EQ(car.LevelName, "Level 3");
}

// A price past the 32-bit range must not come out as a negative price.
TEST(GameDataTest, SyncHoldsAnOversizedPriceAtTheLargestPrice) {
    CarInf car;
    // Five billion is more than twice INT32_MAX. Converting such a float straight to an int is
    // undefined in C++, so the price has to be limited before the conversion.
    car.Sync(5e9f);
    EXPECT_EQ(car.carBuyPrice, INT32_MAX);
}

}  // namespace
