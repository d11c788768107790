/*
 * Plays through the marketplace: browsing the row by swipes, buying, driving, customising and
 * coming back. Open sets the balance and the wreck's price and loads the scene; the tests then act
 * through buttons or the MarketManager and compare its state with PlayerPrefs, the save record and
 * analytics. The balance includes a reserve of kWreck, so only what lies above 3000 can be spent.
 * A car has a slot from 0 in this row and the number slot + 6 in the customise scene and the saved
 * list: slot 2 is car 8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/garage/MarketCars.h"
#include "content/garage/OwnedBadge.h"
#include "core/DataManager.h"
#include "core/PrefKeys.h"
#include "garage/MarketManager.h"
#include "garage/ModifiedManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "telemetry/ZembloManager.h"

namespace game_testing {
namespace {

using content::MarketCars;
using engine::PlayerPrefs;

constexpr int32_t kWreck = 3000;
constexpr float kMiddleY = 1000;

// The marketplace as the hub opens it, with the balance given and the next wreck at kWreck.
class MarketManagerTest : public SaleFixture {
  protected:
    // A run is started only when none exists, so reopening within a test keeps it going, while the
    // balance and the wreck's price are set anew. Ownership is stored apart from the balance and
    // survives a reopening, which the restart and later-ride tests rely on.
    MarketManager* Open(uint64_t money, int driveAB = 1) {
        Data().money = money;
        Data().carInfo.carBuyPrice = kWreck;
        if (!ZembloManager::instance) StartRun();
        ZembloManager::instance->driveAB = driveAB;
        harness.Load("Marketplace");
        harness.Step(3);
        return MarketManager::instance;
    }
    void Swipe(float fromX, float toX) {
        harness.Drag({fromX, kMiddleY}, {toX, kMiddleY}, 6);
        harness.Step(2);
    }
    void Buy() {
        TapOn(harness.Find("BuyCarButton"));
        harness.Step(2);
    }
    // A missing button counts as unusable. interactable says nothing about visibility, which
    // ShownOnScreen checks separately.
    static bool Usable(engine::Button* button) { return button && button->interactable; }
    // A car without a badge counts as not owned instead of ending the test on a null pointer.
    static bool SignSaysOwned(MarketManager* market, int car) {
        auto* badge = market->cars[size_t(car)]->GetComponentInChildren<content::OwnedBadge>();
        return badge && badge->ribbon->activeSelf();
    }
    static bool ShownOnScreen(engine::Button* button) { return button && button->gameObject()->activeSelf(); }
};

TEST_F(MarketManagerTest, ACarCanBeBoughtExactlyWhenTheMoneyAboveTheNextWreckCoversItsPrice) {
    const int32_t price = MarketCars::Price(0);
    struct Case {
        const char* what;
        uint64_t money;
        bool buys;
    };
    // The comparison is inclusive: 3000 plus the price buys, one less does not. A balance of 2999
    // lies below the reserve, where a plain unsigned subtraction would wrap round to a huge sum.
    for (Case c : {Case{"one short", uint64_t(kWreck + price - 1), false},
                   Case{"exactly enough", uint64_t(kWreck + price), true},
                   Case{"below the wreck's price", uint64_t(kWreck - 1), false},
                   // Past 2^32 the low 32 bits alone would read as almost nothing.
                   Case{"past 32 bits", (uint64_t(1) << 32) + 10, true}}) {
        SCOPED_TRACE(c.what);
        // A car still owned from the case before would hide the buy button, so the prefs are
        // emptied. The event log is not, which is why its count is compared as a difference.
        PlayerPrefs::DeleteAll();
        size_t bought = services.analytics->Events("buy_personalcar_button_tapped").size();
        MarketManager* market = Open(c.money);
        ASSERT_NE(market, nullptr);
        EXPECT_TRUE(ShownOnScreen(market->btn_BuyCar));
        EXPECT_EQ(Usable(market->btn_BuyCar), c.buys);
        EXPECT_FALSE(ShownOnScreen(market->btn_Modified));
        EXPECT_FALSE(market->btn_Drives->activeSelf());
        Buy();
        // A press on the greyed-out button, or a call past it, buys nothing.
        market->BuyCar();
        harness.Step();
        EXPECT_EQ(Data().money, c.buys ? c.money - uint64_t(price) : c.money);
        EXPECT_EQ(market->Owned(0), c.buys);
        EXPECT_EQ(services.analytics->Events("buy_personalcar_button_tapped").size() - bought,
                  c.buys ? 1u : 0u);
    }
}

TEST_F(MarketManagerTest, APurchaseIsStoredReportedAndShowsTheOwnedCarAfterARestart) {
    const int32_t price = MarketCars::Price(1);
    // The purchase leaves 3700 in the save record, of which 700 can be spent. The label and the
    // reported balance show the 700.
    MarketManager* market = Open(kWreck + price + 700);
    Swipe(800, 200);
    ASSERT_EQ(market->currentSlotIndex, 1);
    Buy();
    EXPECT_TRUE(market->winEffect->activeSelf());
    harness.StepSeconds(MarketManager::kWinEffectSeconds + 0.2f);
    EXPECT_FALSE(market->winEffect->activeSelf());
    EXPECT_EQ(market->txt_Money->text, "$700");

    const engine::AnalyticsRecord* spent = LastTransaction("personal_garage_car_buy");
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->amount, -price);
    EXPECT_EQ(spent->balance, 700);
    auto taps = services.analytics->Events("buy_personalcar_button_tapped");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].params.at(0), (engine::AnalyticsParam{"personal_car_id", int32_t{1}}));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::camPosPersonalGarage), 1);

    // What is stored is what the next start reads: the save record and the car's own record.
    GameData stored;
    DataManager::Load(stored);
    EXPECT_EQ(stored.money, uint64_t(kWreck + 700));
    EXPECT_EQ(stored.firstOpenPersonalCarsID, (std::vector<int32_t>{7}));
    // Emptying the data in memory leaves only what was stored to tell which car is owned.
    Data() = GameData();
    market = Open(0);
    EXPECT_EQ(market->currentSlotIndex, 1);
    EXPECT_TRUE(market->Owned(1));
    EXPECT_FALSE(market->Owned(0));
    EXPECT_TRUE(SignSaysOwned(market, 1));
    EXPECT_FALSE(SignSaysOwned(market, 0));
    // Owned: customise and drive, never buy, whatever the money.
    EXPECT_FALSE(ShownOnScreen(market->btn_BuyCar));
    EXPECT_TRUE(Usable(market->btn_Modified));
    EXPECT_TRUE(Usable(market->driveButs));
    EXPECT_EQ(market->txt_Money->text, "$0") << "a balance below the next wreck has nothing to spend";
}

TEST_F(MarketManagerTest, OnlyTheFirstTwoCarsBoughtAreRememberedForTheReducedShop) {
    // The money is the sum of three prices on top of the reserve, so the third purchase goes
    // through as well, but its number 8 is not added to the list.
    uint64_t money = kWreck;
    for (int car = 0; car < 3; ++car) money += uint64_t(MarketCars::Price(car));
    MarketManager* market = Open(money);
    for (int car = 0; car < 3; ++car) {
        Buy();
        EXPECT_TRUE(market->Owned(car)) << car;
        Swipe(800, 200);
    }
    EXPECT_EQ(Data().firstOpenPersonalCarsID, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(Data().money, uint64_t(kWreck));
}

TEST_F(MarketManagerTest, SwipesStepOneCarWithinTheRowAndShortOnesOnlyRefresh) {
    MarketManager* market = Open(0);
    const int last = MarketCars::kCount - 1;
    Swipe(300, 700);  // to the right at the first car
    EXPECT_EQ(market->currentSlotIndex, 0);
    Swipe(700, 520);  // 180 pixels
    EXPECT_EQ(market->currentSlotIndex, 0);
    Swipe(700, 300);
    EXPECT_EQ(market->currentSlotIndex, 1);
    // More swipes than the row has cars: the surplus must stop at the last one and not wrap round
    // to the first.
    for (int i = 0; i < MarketCars::kCount + 3; ++i) Swipe(800, 200);
    EXPECT_EQ(market->currentSlotIndex, last);
    harness.StepSeconds(3);
    EXPECT_NEAR(market->cameraPrivot->position().x, market->cars[size_t(last)]->transform().position().x,
                0.05f);
    for (int i = 0; i < MarketCars::kCount + 3; ++i) Swipe(200, 800);
    EXPECT_EQ(market->currentSlotIndex, 0);
}

TEST_F(MarketManagerTest, AStoredCarNumberOutsideTheRowShowsTheNearestCar) {
    // One number below the row, the first one past its end and one far past it: -4 gives slot 0,
    // the other two give the last slot.
    for (int stored : {-4, MarketCars::kCount, 1000}) {
        PlayerPrefs::SetInt(PrefKeys::camPosPersonalGarage, stored);
        MarketManager* market = Open(0);
        EXPECT_EQ(market->currentSlotIndex, stored < 0 ? 0 : MarketCars::kCount - 1) << stored;
    }
}

TEST_F(MarketManagerTest, TheFirstRideIsFreeAndEveryLaterOneNeedsAFinishedVideo) {
    MarketManager* market = Open(kWreck + MarketCars::Price(0));
    Buy();
    // With 1 stored here, the exit of the customise scene leads back to the marketplace.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::StageNameLeadingToGarage), 1);
    EXPECT_FALSE(market->VideoIcon->activeSelf());
    TapOn(harness.Find("DriveButton"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "FreeDriveV2");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::personalDriveRewardCounter), 1);
    // The stored car is 6 for slot 0, while the event checked below reports the slot itself, 0.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo), 6);
    EXPECT_TRUE(services.analytics->Events("drive_button_tapped").empty());

    // The car bought above stays owned, so a balance of 0 does not matter. Each of the three taps
    // is reported, even when the video is skipped or fails.
    for (engine::RewardedResult result : {engine::RewardedResult::Skipped, engine::RewardedResult::Failed,
                                          engine::RewardedResult::Finished}) {
        services.ads->autoRewardedResult = result;
        market = Open(0);
        EXPECT_TRUE(market->VideoIcon->activeSelf());
        TapOn(harness.Find("DriveButton"));
        harness.Step(4);
        EXPECT_EQ(Scene(), result == engine::RewardedResult::Finished ? "FreeDriveV2" : "Marketplace");
    }
    auto taps = services.analytics->Events("drive_button_tapped");
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps.back().params.at(0), (engine::AnalyticsParam{"personal_car_id", int32_t{0}}));
}

TEST_F(MarketManagerTest, WithoutDrivingAnOwnedCarCanBeCustomisedButNotDriven) {
    MarketManager* market = Open(kWreck + MarketCars::Price(0), 0);
    EXPECT_TRUE(market->drive_ComingSoon->activeSelf());
    Buy();
    EXPECT_TRUE(Usable(market->btn_Modified));
    EXPECT_FALSE(Usable(market->driveButs));
    // A direct call goes past the greyed-out button, so GetRideCar itself has to refuse when
    // driving is off.
    market->GetRideCar();
    harness.Step(2);
    EXPECT_EQ(Scene(), "Marketplace");
}

TEST_F(MarketManagerTest, CustomiseOpensTheCarAsNumberSixOnAndComingBackShowsTheSameCar) {
    uint64_t money = kWreck + uint64_t(MarketCars::Price(0) + MarketCars::Price(2));
    MarketManager* market = Open(money);
    Buy();
    // Slot 1 is passed without buying. The resulting number 8 therefore follows from the slot and
    // not from how many cars are owned, which would be two.
    Swipe(800, 200);
    Swipe(800, 200);
    Buy();
    TapOn(harness.Find("CustomizeButton"));
    harness.Step(3);
    ASSERT_EQ(Scene(), "New_Modified");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo), 8);
    // The garage stores a bay under this key; the marketplace stores the car's PriceList value.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::modifiedcarorder), MarketCars::PriceList(2));
    ModifiedManager* shop = ModifiedManager::instance;
    ASSERT_NE(shop, nullptr);
    ASSERT_GT(shop->cars.size(), 8u);
    ASSERT_NE(shop->cars[8], nullptr);
    EXPECT_TRUE(shop->cars[8]->activeSelf());
    EXPECT_TRUE(shop->FromMarketplace());
    TapOn(harness.Find("ExitButton"));
    harness.Step(3);
    ASSERT_EQ(Scene(), "Marketplace");
    market = MarketManager::instance;
    EXPECT_EQ(market->currentSlotIndex, 2);
    EXPECT_TRUE(Usable(market->btn_Modified));
    TapOn(harness.Find("HomeButton"));
    harness.Step(2);
    EXPECT_EQ(Scene(), "PurchaseScene");
}

}  // namespace
}  // namespace game_testing
