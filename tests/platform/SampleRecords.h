/*
 * Defines plain nested records whose Visit hands every field's name and a reference to it to a
 * visitor, so one field list can serve both reading and writing. GameData is the root: a visitor
 * that meets a nested record or a vector of them has to call Visit on it in turn. Equality is
 * memberwise and independent of Visit, which lets a test compare a record with its copy after a
 * round trip. MidGameSave builds a filled-in record for such tests.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A record shaped like the game's save record, fields in the same order, with a new player's
// values as defaults. Used by the JSON record tests and benchmark; the game's own
// GameData lives in src/core.
namespace sample {

struct CarInf {
    std::string LevelName = "Level 1";
    float floatPrice = 850;
    int32_t carBuyPrice = 850;
    int32_t carID = 1;
    std::vector<int32_t> offers;

    // Not const, because the visitor gets references it may assign through. The calls follow the
    // declaration order, so a visitor that writes them out keeps that order. A field added to the
    // struct must be added here by hand; operator== picks it up by itself.
    template <class V>
    void Visit(V& v) {
        v("LevelName", LevelName);
        v("floatPrice", floatPrice);
        v("carBuyPrice", carBuyPrice);
        v("carID", carID);
        v("offers", offers);
    }
    bool operator==(const CarInf&) const = default;
};

struct GamePhysics {
    int32_t totalPhysic = 4;
    int32_t unlockPhysicCount = 0;
    float lockPhysicPercent = 1.0f;

    template <class V>
    void Visit(V& v) {
        v("totalPhysic", totalPhysic);
        v("unlockPhysicCount", unlockPhysicCount);
        v("lockPhysicPercent", lockPhysicPercent);
    }
    bool operator==(const GamePhysics&) const = default;
};

struct PhysicLevels {
    int32_t grindLevel = 0, paintLevel = 0, hammerLevel = 0, screwLevel = 0, laserLevel = 0, scrapeLevel = 0,
            foamAndWashLevel = 0, leverLevel = 0;

    template <class V>
    void Visit(V& v) {
        v("grindLevel", grindLevel);
        v("paintLevel", paintLevel);
        v("hammerLevel", hammerLevel);
        v("screwLevel", screwLevel);
        v("laserLevel", laserLevel);
        v("scrapeLevel", scrapeLevel);
        v("foamAndWashLevel", foamAndWashLevel);
        v("leverLevel", leverLevel);
    }
    bool operator==(const PhysicLevels&) const = default;
};

struct PhysicsPrice {
    bool reward = false;
    int32_t currentPrice = 100;
    int32_t currentValue = 10;
    int32_t rewardValue = 20;
    // A vector<bool> hands out proxy objects, not bool references, so a visitor needs its own
    // handling for its elements.
    std::vector<bool> unlocked{true, false, false};

    template <class V>
    void Visit(V& v) {
        v("reward", reward);
        v("currentPrice", currentPrice);
        v("currentValue", currentValue);
        v("rewardValue", rewardValue);
        v("unlocked", unlocked);
    }
    bool operator==(const PhysicsPrice&) const = default;
};

struct GameData {
    static constexpr int kOfferCars = 10;

    CarInf carInfo;
    uint64_t money = 0;
    int32_t currentCarID = 0;
    int32_t level = 0;
    int32_t gift = 0;
    // 200 flags with only index 0 set, so a new player starts with the first car marked as sold.
    std::vector<bool> carSoldInfo = [] {
        std::vector<bool> sold(200, false);
        sold[0] = true;
        return sold;
    }();
    GamePhysics gamePhysics;
    int32_t offerCounter = 0;
    std::vector<bool> offerCarInfo = std::vector<bool>(kOfferCars, false);
    // The parentheses matter: braces would make a two-element list {10, 0} instead of ten zeros.
    std::vector<int32_t> offerCarUnlockCounter = std::vector<int32_t>(kOfferCars, 0);
    PhysicLevels physicLevels;
    std::vector<PhysicsPrice> physicsPrice = std::vector<PhysicsPrice>(8);
    int32_t upgradeMoney = 0;
    bool toolRewardMoney = false;
    bool modifiedRewardMoney = false;
    std::vector<int32_t> firstOpenOfferCarsID;
    std::vector<int32_t> firstOpenPersonalCarsID;
    int32_t selectLanguage = 0;

    template <class V>
    void Visit(V& v) {
        v("carInfo", carInfo);
        v("money", money);
        v("currentCarID", currentCarID);
        v("level", level);
        v("gift", gift);
        v("carSoldInfo", carSoldInfo);
        v("gamePhysics", gamePhysics);
        v("offerCounter", offerCounter);
        v("offerCarInfo", offerCarInfo);
        v("offerCarUnlockCounter", offerCarUnlockCounter);
        v("physicLevels", physicLevels);
        v("physicsPrice", physicsPrice);
        v("upgradeMoney", upgradeMoney);
        v("toolRewardMoney", toolRewardMoney);
        v("modifiedRewardMoney", modifiedRewardMoney);
        v("firstOpenOfferCarsID", firstOpenOfferCarsID);
        v("firstOpenPersonalCarsID", firstOpenPersonalCarsID);
        v("selectLanguage", selectLanguage);
    }
    bool operator==(const GameData&) const = default;
};

// A mid-game save: every field away from its default.
inline GameData MidGameSave() {
    GameData d;
    // Filled by position, so reordering the fields of CarInf would silently change or break this
    // line.
    d.carInfo = {"Level 23", 18734.25f, 18734, 23, {19200, 20350, 22900}};
    // Larger than 32 bits can hold, so a reader or writer that narrows money is caught.
    d.money = 123456789012ull;
    d.currentCarID = 22;
    d.level = 22;
    d.gift = 3;
    for (int i = 0; i < 23; ++i) d.carSoldInfo[i] = true;
    d.gamePhysics = {4, 2, 0.75f};
    d.offerCounter = 22;
    d.offerCarInfo[1] = d.offerCarInfo[4] = true;
    d.offerCarUnlockCounter[1] = 0;
    d.offerCarUnlockCounter[4] = 1;
    d.physicLevels = {2, 1, 2, 0, 1, 2, 1, 0};
    // Makes the eight entries differ, so a swapped or dropped one shows up: i = 3 gives price 850
    // and unlocked {true, false, true}.
    for (int i = 0; i < 8; ++i) {
        d.physicsPrice[i].currentPrice = 100 + 250 * i;
        d.physicsPrice[i].unlocked = {true, i % 2 == 0, i % 3 == 0};
    }
    d.physicsPrice[3].reward = true;
    d.upgradeMoney = 340;
    d.toolRewardMoney = true;
    d.firstOpenOfferCarsID = {1, 4};
    d.firstOpenPersonalCarsID = {7};
    d.selectLanguage = 19;
    return d;
}

}  // namespace sample
