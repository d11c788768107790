#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CarInf.h"
#include "core/GamePhysics.h"
#include "core/PhysicLevels.h"
#include "core/PhysicsPrice.h"

// The save record: one instance for the whole run, shared by reference. The field order is the key
// order of the stored JSON. The defaults are a new player's state (the same as the restart after
// the last level writes).
struct GameData {
    static constexpr int kPurchaseSlots = 200;
    static constexpr int kToolCount = 8;       // indexed by the tool type
    static constexpr int kOfferCarCount = 6;   // one-time offer cars ("RewardLevel1" ...)
    static constexpr int kLanguageCount = 28;  // selectLanguage values after 0, not chosen
    // Marketplace cars, numbered after the offer cars.
    static constexpr int kPersonalCarCount = 5;

    CarInf carInfo;
    uint64_t money = 0;
    int32_t currentCarID = 0;
    int32_t level = 0;
    int32_t gift = 0;
    std::vector<bool> carSoldInfo = FirstSoldInfo();
    GamePhysics gamePhysics;
    int32_t offerCounter = 0;
    std::vector<bool> offerCarInfo = std::vector<bool>(kOfferCarCount, false);
    std::vector<int32_t> offerCarUnlockCounter = std::vector<int32_t>(kOfferCarCount, 0);
    PhysicLevels physicLevels;
    std::array<PhysicsPrice, kToolCount> physicsPrice{};
    int32_t upgradeMoney = 0;
    bool toolRewardMoney = false;
    bool modifiedRewardMoney = false;
    std::vector<int32_t> firstOpenOfferCarsID;
    std::vector<int32_t> firstOpenPersonalCarsID;
    int32_t selectLanguage = 0;  // 0: not chosen yet

    // 200 slots, the first car counted as bought.
    static std::vector<bool> FirstSoldInfo();

    // Why the game cannot go on from this record (a value it never writes, see SaveRecordCheck),
    // or empty. Such a record is treated like a damaged one.
    std::string Unplayable() const;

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
};
