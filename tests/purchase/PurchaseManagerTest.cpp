/*
 * Runs the purchase hub scene on the headless engine and checks what it shows, what it sells and
 * what it writes to the record. A test usually fills the in-memory record with Player, opens the
 * hub with OpenHub, taps or swipes, and then reads the hub's fields, the record and the active
 * scene. The record and the remote values have to be set before the hub opens, because its set-up
 * works from them. Tests that loop over cases share one harness, one record and one preference
 * store, so each row wipes the stored preferences and the record before it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataManager.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "localisation/TextTranslation.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "purchase/PurchaseFixture.h"
#include "ui/DeveloperMode.h"
#include "upgrades/PhysicsShopManager.h"

namespace game_testing {
namespace {

using engine::Vector2;

class PurchaseManagerTest : public PurchaseFixture {};

// Swipes start here. The longest horizontal drag added to it is 300 pixels, so x stays between 240
// and 840.
const Vector2 kCarArea{540, 1150};

// Builds the expected label through ValueConverter, so a test can state a plain amount. The hub
// groups thousands with a point: 10000 is shown as "$10.000".
std::string Dollars(uint64_t amount) {
    return "$" + ValueConverter::Convert(amount);
}

TEST_F(PurchaseManagerTest, SlotsShowTheFormulaPriceButTheRecordsPriceIsPaid) {
    Player(3, 1, 5000);  // fresh pass: car 0 owned, the next car costs the record's 850
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The point separates thousands, so car 1 is labelled 1012 while the purchase below takes 850.
    // The two prices come from different sources and must not be swapped.
    EXPECT_EQ(Text(hub->myDisctionary[1]), "$1.012");
    EXPECT_EQ(Text(hub->myDisctionary[2]), "$1.228");
    EXPECT_EQ(Text(hub->myDisctionary[3]), "$1.492");
    // An owned car shows a translated word in place of a price.
    EXPECT_EQ(Text(hub->myDisctionary[0]), TextTranslation::Read(49) + "!");
    // Car 0 is the first one, so no slot is built to its left.
    EXPECT_EQ(hub->myDisctionary.count(-1), 0u);
    EXPECT_EQ(PurchaseManager::SlotPrice(0), 0);

    TapOn(harness.Find("BuyButton"));
    // Long enough for the count-down, the booking and the change of scene to finish; the balance
    // is untouched until the count ends.
    harness.StepSeconds(4);
    EXPECT_EQ(Data().money, 5000u - 850u);
    EXPECT_TRUE(Data().carSoldInfo[1]);
    EXPECT_EQ(Scene(), "Level 2");
    const engine::AnalyticsRecord* spend = LastTransaction("buy_car");
    ASSERT_NE(spend, nullptr);
    // Spending is reported as a negative amount.
    EXPECT_EQ(spend->amount, -850);
}

TEST_F(PurchaseManagerTest, CarNumbersFromFiftyReuseModelsSixteenOn) {
    struct Case {
        int car, model;
    } cases[] = {{0, 0}, {15, 15}, {49, 49}, {50, 16}, {83, 49}, {84, 16}, {199, 29}};
    for (const Case& c : cases) EXPECT_EQ(PurchaseManager::ModelOfCar(c.car), c.model) << "car " << c.car;

    Player(50, 50, 1000000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->buyButton->interactable);
    TapOn(harness.Find("BuyButton"));
    harness.StepSeconds(4);
    // The level follows the model, not the car number, and is numbered one higher: car 50 uses
    // model 16 and opens "Level 17".
    EXPECT_EQ(Scene(), "Level 17");
}

// Usable exactly when the money covers the record's price, the car is not bought and its number
// is not beyond the player's level.
TEST_F(PurchaseManagerTest, BuyButtonNeedsMoneyAnUnboughtCarAndTheLevel) {
    // The first row meets all three conditions and each later row breaks exactly one, so a failure
    // points at the condition concerned. 850 is the price in a fresh record, which makes 849 the
    // closest amount that is too little.
    struct Case {
        const char* name;
        int level, car;
        uint64_t money;
        bool bought, usable;
    } cases[] = {{"all three", 4, 4, 850, false, true},
                 {"one short", 4, 4, 849, false, false},
                 {"already bought", 4, 4, 5000, true, false},
                 {"beyond the level", 3, 4, 5000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before may have bought a car and moved on to a level; without this its stored
        // sale and its balance would leak into this row.
        engine::PlayerPrefs::DeleteAll();
        Data() = GameData();
        Player(c.level, c.car, c.money);
        // Player marks only the cars before the selected one as sold, so the selected car's own
        // flag is set here.
        Data().carSoldInfo[c.car] = c.bought;
        PurchaseManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->buyButton->interactable, c.usable);
        EXPECT_EQ(hub->CanBuySelected(), c.usable);
        // A tap on the greyed button buys nothing.
        uint64_t before = Data().money;
        TapOn(harness.Find("BuyButton"));
        harness.StepSeconds(4);
        // Checks the exact sum as well: a usable button takes 850 once, a dark one leaves the
        // balance alone.
        EXPECT_EQ(Data().money, c.usable ? before - 850 : before);
    }
}

TEST_F(PurchaseManagerTest, ACarBeyondTheLevelShowsNoPriceTag) {
    Player(3, 3, 5000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Car 4 is past level 3, so its container is shown instead of the tag. Car 3 equals the level
    // and still counts as reached, which makes it the boundary case.
    engine::GameObject* beyond = harness.Find("Slot 4");
    ASSERT_NE(beyond, nullptr);
    EXPECT_FALSE(beyond->transform().Find("PriceTag")->gameObject()->activeSelf());
    EXPECT_TRUE(beyond->transform().Find("container")->gameObject()->activeSelf());
    engine::GameObject* current = harness.Find("Slot 3");
    EXPECT_TRUE(current->transform().Find("PriceTag")->gameObject()->activeSelf());
    EXPECT_FALSE(current->transform().Find("container")->gameObject()->activeSelf());
}

// A release more than 200 pixels away is a swipe; to the right selects the previous car, any
// other direction the next.
TEST_F(PurchaseManagerTest, SwipesLongerThanTwoHundredPixelsBrowse) {
    // Every row starts at car 10. The limit applies to the straight distance: 150 by 150 is about
    // 212 pixels, a swipe although neither axis reaches 200, and its rightward part selects car 9.
    // Straight up has no rightward part, so it selects car 11.
    struct Case {
        const char* name;
        Vector2 delta;
        int selected;
    } cases[] = {{"exactly 200 to the left", {-200, 0}, 10},
                 {"201 to the left", {-201, 0}, 11},
                 {"exactly 200 to the right", {200, 0}, 10},
                 {"201 to the right", {201, 0}, 9},
                 {"250 upwards", {0, 250}, 11},
                 {"diagonal, 150 and 150", {150, 150}, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Data() = GameData();
        Player(20, 10, 100000);
        PurchaseManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        Swipe(kCarArea, kCarArea + c.delta);
        EXPECT_EQ(hub->currentSlotIndex, c.selected);
        // The selection is also kept in the record, and both must move together.
        EXPECT_EQ(Data().currentCarID, c.selected);
    }
}

TEST_F(PurchaseManagerTest, BrowsingAddsSlotsAtTheEndsAndStopsAtTheFirstCar) {
    Player(20, 1, 100000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Two cars are built ahead of the selected one, which is why moving on to car 2 below adds car
    // 4.
    EXPECT_EQ(hub->myDisctionary.size(), 4u);  // cars 0–3
    Swipe(kCarArea, kCarArea + Vector2(-300, 0));
    EXPECT_EQ(hub->currentSlotIndex, 2);
    EXPECT_EQ(hub->myDisctionary.count(4), 1u);
    // Three swipes back from car 2 go to 1, to 0, and then have nowhere to go; the last one must
    // leave the index at 0 rather than -1.
    Swipe(kCarArea, kCarArea + Vector2(300, 0));
    Swipe(kCarArea, kCarArea + Vector2(300, 0));
    Swipe(kCarArea, kCarArea + Vector2(300, 0));
    EXPECT_EQ(hub->currentSlotIndex, 0);
    EXPECT_FALSE(hub->buyButton->interactable);  // car 0 is owned
    // The camera pivot needs time to glide back to the first car, so its position is checked only
    // after it has settled.
    harness.StepSeconds(3);
    EXPECT_NEAR(hub->camPivot->position().x, 0, 0.5f);
}

TEST_F(PurchaseManagerTest, TheMoneyCountsDownInAHundredEqualFrames) {
    Player(4, 4, 10000);
    Data().carInfo.carBuyPrice = 850;
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TapOn(harness.Find("BuyButton"));
    EXPECT_TRUE(hub->isBuy);
    // The count does not start on the frame of the tap; sampling begins once the label first
    // leaves its starting amount.
    ASSERT_TRUE(harness.StepUntil([hub] { return hub->moneyText->text != "$10.000"; }, 200));
    std::vector<std::string> shown;
    // The size limit ends the loop if the final amount never appears.
    while (hub->moneyText->text != Dollars(9150) && shown.size() < 200) {
        shown.push_back(hub->moneyText->text);
        EXPECT_EQ(Data().money, 10000u) << "the balance changes only after the count";
        harness.Step();
    }
    // The step is 850 / 100 cut to a whole 8, so the labels run from 9992 down to 9200. The
    // remaining 50 goes in the final jump to 9150, which keeps the price exact despite the
    // rounding.
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), Dollars(10000 - 8));
    EXPECT_EQ(shown.back(), Dollars(10000 - 800));
    EXPECT_EQ(Data().money, 9150u);
}

TEST_F(PurchaseManagerTest, TheSaveIsWrittenBeforeThePriceIsTaken) {
    Player(4, 4, 10000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    TapOn(harness.Find("BuyButton"));
    harness.StepSeconds(1.8f);  // inside the count-down
    GameData saved;
    DataManager::Load(saved);
    // The stored record still has the full balance and the car unsold, so a game that ends during
    // the count comes back with neither the money taken nor the car bought.
    EXPECT_EQ(saved.money, 10000u);
    EXPECT_FALSE(saved.carSoldInfo[4]);
}

TEST_F(PurchaseManagerTest, PassingTheLastLevelRestartsTheGame) {
    Player(200, 199, 123456);
    // The fields checked below are first given values that differ from a fresh record, so one the
    // restart forgets shows up.
    GameData& d = Data();
    d.upgradeMoney = 70;
    d.offerCounter = 12;
    d.offerCarInfo = {true, true, false, true, false, false};
    d.physicLevels.paintLevel = 2;
    d.physicsPrice[3].currentPrice = 900;
    d.physicsPrice[3].unlocked = {true, true, true};
    d.gamePhysics.unlockPhysicCount = 3;
    d.carInfo.carBuyPrice = 99999;
    d.carInfo.carID = 200;
    engine::PlayerPrefs::SetInt("camPosGarage", 3);
    engine::PlayerPrefs::SetInt(PrefKeys::GameLoop, 4);

    // The returned hub is not used, since the restart leaves this scene for "Level 1".
    OpenHub();
    EXPECT_EQ(d.money, 0u);
    EXPECT_EQ(d.level, 0);
    EXPECT_EQ(d.currentCarID, 0);
    EXPECT_EQ(d.carSoldInfo, GameData::FirstSoldInfo());
    EXPECT_EQ(d.upgradeMoney, 0);
    EXPECT_EQ(d.offerCounter, 0);
    EXPECT_EQ(d.offerCarInfo, std::vector<bool>(6, false));
    EXPECT_EQ(d.physicLevels.paintLevel, 0);
    // The tool's price entry goes back to its starting price and value, with only the first of its
    // three steps unlocked.
    EXPECT_EQ(d.physicsPrice[3].currentPrice, 100);
    EXPECT_EQ(d.physicsPrice[3].currentValue, 10);
    EXPECT_EQ(d.physicsPrice[3].unlocked, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(d.gamePhysics.unlockPhysicCount, 0);
    EXPECT_FLOAT_EQ(d.gamePhysics.lockPhysicPercent, 1.0f);
    EXPECT_EQ(d.carInfo.carBuyPrice, 850);
    EXPECT_EQ(d.carInfo.carID, 1);
    EXPECT_EQ(d.carInfo.LevelName, "Level 1");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("camPosGarage"));
    // Starting from 4, a count that survived the deletion would read 5.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::GameLoop), 1);  // counted after the deletion
    EXPECT_EQ(Scene(), "Level 1");
}

// The stored record decides: a record past the last level restarts the game even when the one in
// memory is still behind it.
TEST_F(PurchaseManagerTest, TheRecordIsReloadedBeforeTheRestartIsDecided) {
    GameData stored;
    stored.level = 200;
    stored.currentCarID = 199;
    stored.money = 40000;
    DataManager::Save(stored);
    StartRun();
    engine::GameObject* keeper = engine::GameObject::Create("GameDataManager");
    // The keeper has to survive the scene load below, as it does in a real run.
    engine::GameObject::DontDestroyOnLoad(keeper);
    keeper->AddComponent<GameDataManager>()->data = &Data();  // the run's record, loaded once
    // The keeper gets its frame before Player changes the record, so the values set next are the
    // ones in memory when the hub opens.
    harness.Step();
    Player(3, 3, 5000);  // then played on in memory

    // Loaded directly because OpenHub would call StartRun a second time.
    harness.Load("PurchaseScene");
    harness.Step(3);
    EXPECT_EQ(Scene(), "Level 1");
    EXPECT_EQ(Data().level, 0);
    // Neither the 5000 in memory nor the stored 40000 survives the restart.
    EXPECT_EQ(Data().money, 0u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::GameLoop), 1);
}

TEST_F(PurchaseManagerTest, OneLevelBeforeTheEndNothingIsReset) {
    // Level 199 is the highest that still opens the hub normally; the restart begins at 200.
    Player(199, 199, 5000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Data().money, 5000u);
    EXPECT_EQ(Scene(), "PurchaseScene");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::GameLoop));
}

// Money below the next wreck's price leaves nothing to spend, not a wrapped huge amount.
TEST_F(PurchaseManagerTest, ADeficitIsZeroSpendableMoney) {
    Player(4, 4, 500);
    Data().carInfo.carBuyPrice = 850;
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // 500 - 850 is below zero and the amount is unsigned, so the subtraction has to be stopped at
    // 0.
    EXPECT_EQ(hub->Credi, 0u);
    EXPECT_EQ(hub->crediText->text, "$0");
    EXPECT_EQ(hub->totalCard->text, "$0");
    EXPECT_EQ(hub->moneyText->text, "$500");
    EXPECT_EQ(hub->nextCar->text, "$850");
    EXPECT_FALSE(hub->buyButton->interactable);

    // A shop credit that leaves money still below the price: still nothing to spend.
    Data().money += 300;
    // Money is now 800, still 50 short. The 300 added to Credi by hand must vanish, because
    // CrediImport works it out again from the balance and the price.
    hub->Credi += 300;
    hub->CrediImport();
    EXPECT_EQ(hub->Credi, 0u);
    Data().money += 150;
    hub->CrediImport();
    // 800 + 150 = 950, which is 100 above the price of 850.
    EXPECT_EQ(hub->Credi, 100u);
    EXPECT_EQ(hub->crediText->text, "$100");
}

TEST_F(PurchaseManagerTest, TheGiftBoxIsWithdrawnWithAllOfferCarsOrWithoutTheVariant) {
    // The box needs both the variant and at least one offer car not yet won. The last row misses
    // only the second car, so a check that looked just at the final entry would fail here.
    struct Case {
        const char* name;
        std::vector<bool> won;
        int variant;
        bool shown;
    } cases[] = {{"cars missing", {true, true, false, false, false, false}, 1, true},
                 {"all six won", std::vector<bool>(6, true), 1, false},
                 {"variant off", std::vector<bool>(6, false), 0, false},
                 {"a gap counts as missing", {true, false, true, true, true, true}, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Data() = GameData();
        Player(4, 4, 5000);
        Data().offerCarInfo = c.won;
        // Set before OpenHub, as the hub decides about the box while it is being set up.
        services.analytics->remote["secret_car_gift_box"] = c.variant;
        PurchaseManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(harness.Find("GiftBox") != nullptr, c.shown);
    }
}

TEST_F(PurchaseManagerTest, TheDeveloperShortcutExistsOnlyInDeveloperRuns) {
    Player(4, 4, 5000);
    OpenHub();
    EXPECT_EQ(harness.Find("HileButton"), nullptr);

    DeveloperMode::Set(true);
    // The hub is loaded again because the button is created, or left out, when the scene is built.
    harness.Load("PurchaseScene");
    harness.Step(4);
    engine::GameObject* hile = harness.Find("HileButton");
    // Switched off before the assertion, which would leave the test on failure and carry developer
    // mode into the tests that follow.
    DeveloperMode::Set(false);
    ASSERT_NE(hile, nullptr);
    TapOn(hile);
    harness.Step();
    GameData& d = Data();
    EXPECT_EQ(d.money, 999000000u);
    // One below the 200 at which the hub restarts the game, so the shortcut leads to the end
    // without wiping what it has just granted.
    EXPECT_EQ(d.level, 199);
    EXPECT_EQ(d.currentCarID, 199);
    EXPECT_EQ(d.carSoldInfo, std::vector<bool>(200, false));
    EXPECT_EQ(d.offerCarInfo, std::vector<bool>(6, true));
    EXPECT_EQ(d.offerCarUnlockCounter, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(d.gamePhysics.unlockPhysicCount, 4);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("data"));
    EXPECT_EQ(Scene(), "Boot");
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

class PurchaseWithShopTest : public PurchaseFixture {};

// The hub's swipes are the shop's drags while its panel is open.
TEST_F(PurchaseWithShopTest, SwipesWaitWhileTheToolShopIsOpen) {
    Player(20, 10, 100000);
    PurchaseManager* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->physicsMan, nullptr) << "the tool shop is built into the hub";
    // Clearing this flag stands for an open shop panel, without going through the shop's own
    // button.
    hub->physicsMan->ready = false;
    // At 340 pixels this is well past the swipe limit, so only the open shop can keep car 10
    // selected. The same swipe selects car 11 once the flag is set again.
    Swipe({540, 1150}, {200, 1150});
    EXPECT_EQ(hub->currentSlotIndex, 10);
    hub->physicsMan->ready = true;
    harness.Step();
    Swipe({540, 1150}, {200, 1150});
    EXPECT_EQ(hub->currentSlotIndex, 11);
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

class PurchaseArrowsTest : public PurchaseFixture {};

// A click on an arrow selects as a swipe the other way would: the left arrow the previous car.
TEST_F(PurchaseArrowsTest, TheArrowsBrowseAsASwipeDoes) {
    // The third row presses left at the first car, where there is nothing before it; the last
    // presses an arrow that would work if the shop were closed.
    struct Case {
        const char* arrow;
        int car, selected;
        bool shopOpen;
    } cases[] = {{"SwipeLeft", 10, 9, false},
                 {"SwipeRight", 10, 11, false},
                 {"SwipeLeft", 0, 0, false},
                 {"SwipeRight", 10, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from car " + std::to_string(c.car) +
                     (c.shopOpen ? ", shop open" : ""));
        engine::PlayerPrefs::DeleteAll();
        Data() = GameData();
        Player(20, c.car, 100000);
        PurchaseManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        // Set after the hub is up, because the shop belongs to the scene just loaded.
        if (c.shopOpen) hub->physicsMan->ready = false;
        TapOn(harness.Find(c.arrow));
        harness.Step(2);
        EXPECT_EQ(hub->currentSlotIndex, c.selected);
        EXPECT_EQ(Data().currentCarID, c.selected);
        if (c.shopOpen) hub->physicsMan->ready = true;
    }
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

class LockedCarNoteTest : public PurchaseFixture {};

// Where "Buy" is dark the hub says why: a car beyond the player's level with its price and the
// cars before it to restore, a car the money does not reach with the money it lacks.
TEST_F(LockedCarNoteTest, ACarThatCannotBeBoughtShowsWhy) {
    // The first row has plenty of money and the second a car within the level, so each reason
    // appears on its own. The last two rows must show no note for opposite causes: one car is for
    // sale, the other is owned.
    struct Case {
        const char* name;
        int level, car;
        uint64_t money;
        const char* reason;  // nullptr: no note
    } cases[] = {{"beyond the level", 3, 5, 100000, "RestoreBefore"},
                 {"short of money", 3, 3, 100, "NotEnoughMoney"},
                 {"can be bought", 3, 3, 100000, nullptr},
                 {"already bought", 3, 0, 100000, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Data() = GameData();
        Player(c.level, c.car, c.money);
        // For car 0 Player marks nothing as sold, since it stops before the selected car.
        if (c.car == 0) Data().carSoldInfo[0] = true;
        PurchaseManager* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        harness.Step();
        engine::GameObject* note =
            harness.Find("LockedCarSpot")->transform().Find("LockedCarNote")->gameObject();
        ASSERT_NE(note, nullptr);
        // An owned car is the one case where the button is dark and there is still no note to
        // explain it.
        EXPECT_EQ(hub->buyButton->interactable, c.reason == nullptr && c.car != 0);
        ASSERT_EQ(note->activeInHierarchy(), c.reason != nullptr);
        if (!c.reason) continue;
        // Exactly one of the two reasons may be active, so the other is checked to be hidden.
        for (const char* reason : {"RestoreBefore", "NotEnoughMoney"})
            EXPECT_EQ(note->transform().Find(reason)->gameObject()->activeSelf(),
                      std::string(reason) == c.reason)
                << reason;
        // The note repeats the formula price from the slot's tag, not the record's price that a
        // purchase takes.
        EXPECT_EQ(Text(note->transform().Find("Price")->gameObject()->GetComponent<engine::Text>()),
                  Dollars(static_cast<uint64_t>(PurchaseManager::SlotPrice(c.car))));
    }
}

}  // namespace
}  // namespace game_testing
