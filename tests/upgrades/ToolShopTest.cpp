/*
 * Taps through the tool shop and checks what a buy, a reward video and a choice of level do to the
 * player's record, the hub's credi, the analytics and the panel. The usual order is to set Data()
 * and credi, open the shop, open the panel, tap and compare. The sums behind the sale bonus and
 * the spendable money are also tested on their own, without a scene. Later groups cover the
 * special car's button and the layout, where pieces may not overlap and the buttons on offer must
 * be pressable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ads/RwButtonAB.h"
#include "autoplay/ScreenLook.h"
#include "content/shop/PriceButtonLook.h"
#include "core/DataManager.h"
#include "core/ModifiedData.h"
#include "core/Money.h"
#include "platform/JsonRecord.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BoolSO.h"
#include "ui/ButtonEffectX.h"
#include "upgrades/ShopBalance.h"
#include "upgrades/ShopFixture.h"

namespace game_testing {
namespace {

class ToolShopTest : public ShopFixture {};

int CountEvents(const engine::Services::Recording& services, const std::string& name) {
    int n = 0;
    for (const auto& r : services.analytics->Records()) n += r.name == name;
    return n;
}

// Buy level 1, unlock level 2 by video, choose level 0: the sale bonus follows the chosen level.
TEST_F(ToolShopTest, SaleBonusFollowsTheChosenLevelThroughBuyVideoAndChoice) {
    OpenShop();
    OpenPanel();
    // Set after opening, so that the steps below show the bonus being moved by differences: it
    // goes from 5 to 5 plus currentValue, then to 5 plus rewardValue, and back to 5. Code that
    // simply assigned the tool's bonus would lose this 5.
    Data().upgradeMoney = 5;  // another tool's bonus
    // A reference into the live record, so unlocked shows each change without being fetched again.
    const PhysicsPrice& grind = Price(PhysicsType::grind);

    TapOn(RowPiece(PhysicsType::grind, 1, "Buy"));
    EXPECT_TRUE(grind.unlocked[1]);
    EXPECT_EQ(Data().physicLevels.grindLevel, 1);
    EXPECT_EQ(Data().upgradeMoney, 5 + grind.currentValue);
    EXPECT_EQ(Data().money, 1000u - grind.currentPrice);
    EXPECT_EQ(credi, 150u - grind.currentPrice);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(RowPiece(PhysicsType::grind, 1, "Selected")->activeSelf());
    EXPECT_FALSE(RowPiece(PhysicsType::grind, 0, "Selected")->activeSelf());
    EXPECT_FALSE(RowPiece(PhysicsType::grind, 1, "Buy")->activeSelf())
        << "an owned row shows only its choose piece";
    EXPECT_TRUE(RowPiece(PhysicsType::grind, 1, "Choose")->activeSelf());

    TapOn(RowPiece(PhysicsType::grind, 2, "Video"));
    // The ad service ends a rewarded video by itself, and two frames are enough for the reward to
    // arrive.
    harness.Step(2);
    EXPECT_TRUE(grind.unlocked[2]);
    EXPECT_EQ(Data().physicLevels.grindLevel, 2);
    EXPECT_EQ(Data().upgradeMoney, 5 + grind.rewardValue);
    EXPECT_EQ(Data().money, 1000u - grind.currentPrice) << "a video costs no money";

    // Going back to level 0 gives up the bonus but not the levels: the stored list below still has
    // all three unlocked.
    TapOn(RowPiece(PhysicsType::grind, 0, "Choose"));
    EXPECT_EQ(Data().physicLevels.grindLevel, 0);
    EXPECT_EQ(Data().upgradeMoney, 5);
    EXPECT_TRUE(RowPiece(PhysicsType::grind, 0, "Selected")->activeSelf());
    EXPECT_FALSE(RowPiece(PhysicsType::grind, 2, "Selected")->activeSelf());

    // Loaded into a fresh record, so these checks prove that the changes were saved and not merely
    // made in memory.
    GameData stored;
    DataManager::Load(stored);
    EXPECT_EQ(stored.upgradeMoney, 5);
    EXPECT_EQ(stored.physicsPrice[0].unlocked, std::vector<bool>({true, true, true}));
    // The buy and the video are logged under different names, and the later choice of level 0 adds
    // to neither.
    EXPECT_EQ(CountEvents(services, "grinder_upgrade"), 1);
    EXPECT_EQ(CountEvents(services, "mechanic_rw_upgrade"), 1);
    const engine::AnalyticsRecord* spent = LastTransaction("shop_upgrade");
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->amount, -grind.currentPrice);
}

// The new bonus is the old sum less the bonus of the level left plus that of the level taken,
// where level 0 is worth nothing. From 10, level 1 to 2 gives 10 - 10 + 25 = 25. The floor applies
// to the final result: 3 from level 2 to 1 is 3 - 25 + 10 = -12, so 0, whereas a floor after the
// subtraction would give 10.
TEST(ToolShopBonusTest, MovingTheChosenLevelMovesItsBonusAndNeverGoesBelowZero) {
    PhysicsPrice tool;
    tool.currentValue = 10;
    tool.rewardValue = 25;
    struct Case {
        int32_t before;
        int from, to;
        int32_t after;
    } cases[] = {
        {0, 0, 1, 10},  {0, 0, 2, 25},  {10, 1, 2, 25}, {25, 2, 1, 10}, {25, 2, 0, 0}, {10, 1, 0, 0},
        {10, 1, 1, 10}, {25, 2, 2, 25}, {0, 0, 0, 0},   {4, 1, 0, 0},   {3, 2, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhysicsUI::MoveBonus(c.before, tool, c.from, c.to), c.after)
            << c.before << " from level " << c.from << " to " << c.to;
}

TEST_F(ToolShopTest, APriceEqualToTheSpendableMoneyBuysAndOneMoreIsRefused) {
    struct Case {
        uint64_t spendable;
        bool bought;
    } cases[] = {{100, true}, {99, false}, {0, false}};
    for (const Case& c : cases) {
        // A fresh record for each case, or the level bought with 100 would still be owned when 99
        // is tried. Money and credi are set together so that both tell the same spendable sum.
        Data() = GameData();
        Data().carInfo.carBuyPrice = 850;
        Data().money = 850 + c.spendable;
        credi = c.spendable;
        OpenShop();
        OpenPanel();
        // Opening the panel may have left a clip on the source, so it is cleared and only the tap
        // can set the error.
        ForgetSound();
        TapOn(RowPiece(PhysicsType::paint, 1, "Buy"));
        EXPECT_EQ(Price(PhysicsType::paint).unlocked[1], c.bought) << c.spendable;
        // The level costs 100. In the first case 950 becomes 850, just the price of the next
        // wreck; in the other two the money must stay untouched.
        EXPECT_EQ(Data().money, c.bought ? 850 + c.spendable - 100 : 850 + c.spendable) << c.spendable;
        EXPECT_EQ(Data().upgradeMoney, c.bought ? 10 : 0) << c.spendable;
        EXPECT_EQ(Data().physicLevels.paintLevel, c.bought ? 1 : 0) << c.spendable;
        EXPECT_EQ(ErrorPlayed(), !c.bought) << c.spendable;
    }
}

// Spendable money is the money above the next wreck's price. A hub that lets its unsigned
// subtraction wrap, or one that keeps a deficit at 0, must not let the shop spend money that
// does not exist.
TEST(ShopBalanceTest, ADeficitIsNothingToSpendHoweverTheHubKeptIt) {
    GameData data;
    data.money = 500;
    data.carInfo.carBuyPrice = 850;
    // Unsigned subtraction does not go below zero: 500 - 850 wraps to 2^64 - 350, which read as
    // money would pay for anything. The clamped hub has lost the size of the deficit instead, so
    // neither number can be trusted without the record.
    uint64_t wrapped = data.money - static_cast<uint64_t>(data.carInfo.carBuyPrice);
    uint64_t clamped = 0;
    for (uint64_t* credi : {&wrapped, &clamped}) {
        ShopBalance balance;
        balance.credi = credi;
        EXPECT_EQ(balance.Spendable(data), 0u);
        EXPECT_FALSE(balance.Covers(data, 1));
        // The shop's video pays 850 while 350 short: 500 is above the price now, not 850.
        GameData after = data;
        // 500 + 850 = 1350, which is 500 above the price. Adding the 850 to a credi clamped at 0
        // would give 850, so Sync has to work the sum out from the record and write it back
        // through the pointer.
        after.money = Money::Add(after.money, uint64_t{850});
        balance.Sync(after);
        EXPECT_EQ(balance.Spendable(after), 500u);
        EXPECT_EQ(*credi, 500u);
    }
    // With no credi pointer the record decides: 500 against 850 leaves nothing, and 1000 leaves
    // 150.
    ShopBalance none;
    EXPECT_EQ(none.Spendable(data), 0u) << "without a hub the record's own margin counts";
    data.money = 1000;
    EXPECT_EQ(none.Spendable(data), 150u);
}

TEST_F(ToolShopTest, APlayerShortOfTheNextWreckCannotBuyAToolEvenWhenHisHubCrediWrapped) {
    Data().money = 500;
    credi = Data().money - 850u;  // the wrapped value, about 1.8e19
    OpenShop();
    OpenPanel();
    engine::GameObject* chip = harness.Find("MoneyChip");
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(chip->transform().Find("Text"), nullptr);
    // The chip shows the spendable sum, not the raw credi, so the wrapped number never reaches the
    // player.
    EXPECT_EQ(chip->transform().Find("Text")->gameObject()->GetComponent<engine::Text>()->text, "$0");
    TapOn(RowPiece(PhysicsType::grind, 1, "Buy"));
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_FALSE(Price(PhysicsType::grind).unlocked[1]);
    EXPECT_EQ(Data().money, 500u);
    EXPECT_FALSE(shop->newUpgradeIco->activeSelf()) << "no mark for money that does not exist";
}

// Two tools are on sale before any reward box: the first affordable and not upgraded is marked,
// the second affordable but with level 1 owned is not.
TEST_F(ToolShopTest, OnlyAffordableFirstUpgradesAreMarked) {
    Price(PhysicsType::paint).unlocked = {true, true, false};
    // With no reward box opened only the first two tools are on sale, so even a price of 1 must
    // not earn this one a mark.
    Price(PhysicsType::hammer).currentPrice = 1;  // cheap, but still in its reward box
    OpenShop();
    EXPECT_TRUE(shop->exclamations[0]->activeSelf());
    EXPECT_FALSE(shop->exclamations[1]->activeSelf());
    EXPECT_FALSE(shop->exclamations[2]->activeSelf());
    EXPECT_TRUE(shop->newUpgradeIco->activeSelf());

    // The record still has 150 above the price, yet the marks go out: without a deficit it is
    // credi that limits spending, and 99 does not cover 100. The marks are worked out in
    // newUpgrade, so it is called after the change.
    credi = 99;  // now nothing is affordable
    shop->newUpgrade();
    EXPECT_FALSE(shop->exclamations[0]->activeSelf());
    EXPECT_FALSE(shop->newUpgradeIco->activeSelf());
}

TEST_F(ToolShopTest, BuyingAToolsFirstLevelClearsItsMark) {
    OpenShop();
    OpenPanel();
    ASSERT_TRUE(shop->exclamations[0]->activeSelf());
    TapOn(RowPiece(PhysicsType::grind, 1, "Buy"));
    EXPECT_FALSE(shop->exclamations[0]->activeSelf());
    // The slide has to be over before the close button is tapped, because ClosePanel is ignored
    // while wait is set.
    EXPECT_FALSE(shop->wait);
    TapOn(harness.Find("CloseButton"));
    EXPECT_FALSE(shop->anim->GetBool("open"));
    harness.StepSeconds(content::ToolShopPanel::kCloseTime + 0.1f);
    EXPECT_FALSE(shop->exclamations[0]->activeSelf())
        << "level 2 is affordable, but only a first upgrade is marked";
    EXPECT_FALSE(shop->newUpgradeIco->activeSelf()) << "credi 50 covers no other tool";
}

TEST_F(ToolShopTest, TheMoneyVideoPaysOncePerCar) {
    OpenShop();
    OpenPanel();
    engine::GameObject* design = ShownDesign("RewardMoneyButton");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->GetComponent<ButtonEffectX>()->buttonText->text, "+$850");
    TapOn(design);
    harness.Step(2);
    // The video's 850 is added to both purses: 1000 becomes 1850 in the record, and 150 becomes
    // 1000 in credi.
    EXPECT_EQ(Data().money, 1850u);
    EXPECT_EQ(credi, 1000u);
    EXPECT_TRUE(Data().toolRewardMoney);
    EXPECT_FALSE(shop->unlockInteractive->value);
    EXPECT_FALSE(design->GetComponent<engine::Button>()->interactable) << "the button turns non-interactable";
    EXPECT_TRUE(shop->moneyText->gameObject()->activeSelf());
    EXPECT_EQ(shop->moneyText->text, "+$850");
    const engine::AnalyticsRecord* earned = LastTransaction("shop_get_money");
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->amount, 850);
    EXPECT_EQ(earned->balance, 1850);
    // The gain text is shown for about a second and then hides itself.
    harness.StepSeconds(1.1f);
    EXPECT_FALSE(shop->moneyText->gameObject()->activeSelf());
    EXPECT_GE(refreshes, 1);

    // The count is taken after the first video, so an equal count later means that the refused
    // press asked for no other.
    int videos = services.ads->Count("show_rewarded");
    ForgetSound();
    shop->GetEarningMoney();  // the button is greyed out; its handler refuses as well
    harness.Step(2);
    EXPECT_TRUE(ErrorPlayed());
    EXPECT_EQ(services.ads->Count("show_rewarded"), videos) << "no second video";
    EXPECT_EQ(Data().money, 1850u);
    // Calls the payout directly, as if a video had ended. With the car's reward already taken, it
    // must leave the money alone.
    shop->ClaimEarningMoney();
    EXPECT_EQ(Data().money, 1850u) << "nor a second payment without one";

    GameData stored;
    DataManager::Load(stored);
    EXPECT_TRUE(stored.toolRewardMoney);
    EXPECT_EQ(stored.money, 1850u);
}

TEST_F(ToolShopTest, LockCoversAndVideoButtonsFollowTheOpenedRewardBoxes) {
    struct Case {
        int boxes;
        // The first two boxes put two tools each on sale and the next two one each, on top of the
        // two offered from the start: 2, 4, 6, 7, 8. A count of 9 stays at 8.
        int onSale;
    } cases[] = {{0, 2}, {1, 4}, {2, 6}, {3, 7}, {4, 8}, {9, 8}};
    for (const Case& c : cases) {
        Data() = GameData();
        Data().money = 1000;
        Data().gamePhysics.unlockPhysicCount = c.boxes;
        OpenShop();
        EXPECT_EQ(shop->ToolsOnSale(), c.onSale);
        // Cover i goes once i + 1 boxes are open: with 2 boxes, covers 0 and 1 are gone and the
        // rest remain.
        for (int i = 0; i < PhysicsShopManager::kLockCount; ++i)
            EXPECT_EQ(shop->lockUpgrade[i]->activeSelf(), c.boxes < i + 1)
                << "boxes " << c.boxes << " cover " << i;
        // Tools are put on sale in index order, so the video buttons from index onSale upward are
        // the inactive ones. With 1 box these start at tool 4.
        for (int t = 0; t < GameData::kToolCount; ++t)
            EXPECT_EQ(shop->rwButtonABs[t]->willInaktif, t >= c.onSale)
                << "boxes " << c.boxes << " tool " << t;
    }
}

TEST_F(ToolShopTest, AVideoFinishingForAToolNoLongerOfferedUnlocksNothing) {
    OpenShop();
    PhysicsUI* grind = Card(PhysicsType::grind);
    PhysicsUI* paint = Card(PhysicsType::paint);
    // Takes away the automatic result, so no video ends by itself and the test can call
    // ClaimReward in the order it needs.
    services.ads->autoRewardedResult.reset();
    grind->Reward(2);
    paint->Reward(2);  // the player turned to another card before the first video ended
    // Only the latest request counts, across the cards: asking for paint replaced the request for
    // grind, so this late claim finds nothing of its own to unlock.
    grind->ClaimReward();
    EXPECT_FALSE(Price(PhysicsType::grind).unlocked[2]);
    EXPECT_EQ(Data().upgradeMoney, 0);
    paint->ClaimReward();
    EXPECT_TRUE(Price(PhysicsType::paint).unlocked[2]);
    EXPECT_EQ(Data().upgradeMoney, Price(PhysicsType::paint).rewardValue);
    paint->ClaimReward();
    EXPECT_EQ(Data().upgradeMoney, Price(PhysicsType::paint).rewardValue)
        << "a level unlocked twice pays once";
}

TEST_F(ToolShopTest, ALevelNotOwnedCannotBeChosen) {
    OpenShop();
    // Calls the handler directly, since the refusal must not depend on which pieces the row shows.
    Card(PhysicsType::grind)->SelectObject(2);
    EXPECT_EQ(Data().physicLevels.grindLevel, 0);
    EXPECT_EQ(Data().upgradeMoney, 0);
}

TEST_F(ToolShopTest, EmptyLevelListsStartWithLevelZeroOwned) {
    // Stands for a record whose list was never filled. Opening the shop must give it three entries
    // with level 0 owned, so that there is a level to fall back on.
    Price(PhysicsType::laser).unlocked.clear();
    OpenShop();
    EXPECT_EQ(Price(PhysicsType::laser).unlocked, std::vector<bool>({true, false, false}));
}

TEST_F(ToolShopTest, ThePanelTakesNoSwipesAndNoSecondToggleWhileItMoves) {
    OpenShop();
    // ready and wait are not opposites. ready is true while the panel is closed and at rest; wait
    // is true while it slides. With the panel fully open both are false, as checked after the
    // slide.
    EXPECT_TRUE(shop->ready);
    TapOn(harness.Find("ShopButton"));
    EXPECT_FALSE(shop->ready);
    EXPECT_TRUE(shop->wait);
    shop->ClosePanel();  // ignored while the panel slides
    EXPECT_TRUE(shop->anim->GetBool("open"));
    harness.StepSeconds(content::ToolShopPanel::kOpenTime + 0.1f);
    EXPECT_FALSE(shop->wait);
    EXPECT_FALSE(shop->ready);
    EXPECT_FALSE(buyControls->activeSelf()) << "the buy controls leave while the shop is open";
    harness.StepSeconds(PhysicsShopManager::kSettingsToggleDelay);
    EXPECT_FALSE(settings->activeSelf()) << "the settings leave a moment later";
    TapOn(harness.Find("CloseButton"));
    harness.StepSeconds(content::ToolShopPanel::kCloseTime + 0.1f);
    EXPECT_TRUE(shop->ready);
    EXPECT_TRUE(buyControls->activeSelf());
    // Closing brings the buy controls back first, and the settings are still hidden here. They
    // return one delay later, in the same order as they left.
    EXPECT_FALSE(settings->activeSelf());
    harness.StepSeconds(PhysicsShopManager::kSettingsToggleDelay);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_FALSE(shop->transform().Find("ShopPanel")->gameObject()->activeSelf());
}

TEST_F(ToolShopTest, TheInfoCloudHidesTheMoneyVideoWhileOpen) {
    // A level low enough for the cloud to open by itself, unlike the fixture's 6.
    Data().level = 3;
    OpenShop();
    OpenPanel();
    EXPECT_TRUE(shop->cloudAnim->GetBool("open")) << "the tutorial cloud on an early level";
    // The cloud and the money video take turns: the button is hidden while the cloud is open and
    // returns when it closes.
    EXPECT_FALSE(shop->unlockRW->gameObject()->activeSelf());
    TapOn(harness.Find("InfoButton"));
    EXPECT_FALSE(shop->cloudAnim->GetBool("open"));
    EXPECT_TRUE(shop->unlockRW->gameObject()->activeSelf());
}

TEST_F(ToolShopTest, TheGarageButtonNumbersOldSavesOnceAndOpensTheGarage) {
    Data().offerCarInfo = {false, true, false, true, true, false};
    DataManager::Save(Data());
    OpenShop();
    TapOn(harness.Find("GarageButton"));
    // Owned cars are numbered from 0 in list order: indexes 1, 3 and 4 get 0, 1 and 2. A car not
    // owned also holds 0, so a 0 alone does not tell whether the car is owned.
    EXPECT_EQ(Data().offerCarUnlockCounter, std::vector<int32_t>({0, 0, 0, 1, 2, 0}));
    harness.Step();
    EXPECT_EQ(Scene(), "garage");
    // Numbering could not produce these fives, so a second pass over the list would show up as a
    // change.
    Data().offerCarUnlockCounter = {0, 5, 0, 5, 5, 0};
    harness.Load(kScene);
    harness.Step(2);
    TapOn(harness.Find("GarageButton"));
    EXPECT_EQ(Data().offerCarUnlockCounter, std::vector<int32_t>({0, 5, 0, 5, 5, 0}))
        << "later presses change nothing";
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

TEST_F(ToolShopTest, TheSpecialCarButtonFollowsItsRemoteVariant) {
    StartRun();
    for (int variant : {0, 1}) {
        // The variant has to be set after StartRun, when the manager exists, and before the load,
        // when the shop reads it. OpenShop does both in one go and leaves no room for that.
        ZembloManager::instance->instagramAB = variant;
        harness.Load(kScene);
        harness.Step(2);
        engine::GameObject* button = shop->Instagram;
        EXPECT_EQ(button->activeSelf(), variant == 1) << variant;
        EXPECT_EQ(button->GetComponent<engine::Button>()->interactable, variant == 1) << variant;
        // activeSelf is the lock's own flag, so it can be checked for variant 0 although the
        // button above it is hidden.
        EXPECT_EQ(button->transform().GetChild(0)->gameObject()->activeSelf(), variant == 0)
            << "the lock, " << variant;
    }
}

// The special car's record decides: bought, the button goes; otherwise it leads to the garage.
TEST_F(ToolShopTest, TheSpecialCarButtonLeadsToTheGarageUntilThatCarIsBought) {
    StartRun();
    ZembloManager::instance->instagramAB = 1;
    harness.Load(kScene);
    harness.Step(2);
    ASSERT_NE(shop->instagramCarData, nullptr);
    // Copied, because the tap leaves this scene and the next load builds another shop.
    const std::string key = shop->instagramCarData->saveName;
    TapOn(shop->Instagram);
    harness.Step(2);
    EXPECT_EQ(Scene(), "garage");

    // The purchase is written to the preferences under the car's own key, and a new load is needed
    // for the shop to read it.
    ModifiedData bought;
    bought.saveName = key;
    bought.isBuy = true;
    engine::PlayerPrefs::SetString(key, engine::JsonRecord::WriteText(bought));
    harness.Load(kScene);
    harness.Step(2);
    EXPECT_FALSE(shop->Instagram->activeSelf());
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

class ToolShopLayoutTest : public ShopFixture {
  protected:
    // Turns two opposite corners into a position and a size. This holds for pieces that are not
    // rotated, with c[0] as the corner of the smaller coordinates.
    static engine::RectTransform::Rect ScreenRect(const engine::GameObject* object) {
        engine::Vector3 c[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The comparisons are strict, so pieces that merely touch do not overlap: one from 0 to 100
    // and one starting at 100 are apart.
    static bool Overlap(const engine::RectTransform::Rect& a, const engine::RectTransform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // The sheet's own pieces (cards, buttons, the open cloud) as a player sees them.
    std::vector<engine::GameObject*> SheetPieces() {
        std::vector<engine::GameObject*> pieces;
        engine::Transform* sheet = shop->transform().FindDeep("Sheet");
        for (int i = 0; i < sheet->childCount(); ++i) {
            engine::GameObject* piece = sheet->GetChild(i)->gameObject();
            if (!piece->activeSelf() || piece->name == "Shadow" || piece->name == "Face") continue;
            if (piece->name == "Cards") {
                for (int k = 0; k < piece->transform().childCount(); ++k)
                    if (piece->transform().GetChild(k)->gameObject()->activeSelf())
                        pieces.push_back(piece->transform().GetChild(k)->gameObject());
            } else if (piece->name != "MoneyGain" &&
                       (piece->name != "InfoCloud" || shop->cloudAnim->GetBool("open"))) {
                pieces.push_back(piece);
            }
        }
        return pieces;
    }
};

// With every tool on sale, nothing on the sheet lies over anything else, with the info cloud
// open (the tutorial opens it on early levels) or closed, and every button can be pressed.
TEST_F(ToolShopLayoutTest, EveryCardAndButtonIsReachableWithTheCloudOpenOrClosed) {
    Data().level = 3;
    // Four opened boxes put all eight tools on sale, which is the fullest sheet.
    Data().gamePhysics.unlockPhysicCount = 4;
    OpenShop();
    OpenPanel();
    // The order matters: level 3 starts with the cloud open, and the tap at the end of the first
    // pass closes it for the second. The ASSERT checks that the cloud really is in the expected
    // state.
    for (bool cloudOpen : {true, false}) {
        SCOPED_TRACE(cloudOpen ? "cloud open" : "cloud closed");
        ASSERT_EQ(shop->cloudAnim->GetBool("open"), cloudOpen);
        std::vector<engine::GameObject*> pieces = SheetPieces();
        // k starts after i, so each pair is compared once and no piece with itself.
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t k = i + 1; k < pieces.size(); ++k)
                EXPECT_FALSE(Overlap(ScreenRect(pieces[i]), ScreenRect(pieces[k])))
                    << pieces[i]->name << " and " << pieces[k]->name;
        const engine::Transform* sheet = shop->transform().FindDeep("Sheet");
        for (engine::Button* button : harness.world().FindObjectsOfType<engine::Button>()) {
            // Climbs the parents until it meets the sheet or runs out. A null result means that
            // the button belongs elsewhere in the scene and is skipped.
            const engine::Transform* up = &button->transform();
            while (up && up != sheet) up = up->parent();
            if (!up || !button->IsInteractable()) continue;
            if (!cloudOpen && button->gameObject()->name == "InfoCloud") continue;  // shrunk away
            engine::Vector2 centre;
            EXPECT_TRUE(autoplay::ScreenLook::IsPressable(*button, &centre)) << button->gameObject()->name;
        }
        // A tap on the open cloud closes it, as the info button does.
        if (cloudOpen) TapOn(harness.Find("InfoCloud"));
        // Gives the cloud time to shrink before the next pass measures the sheet.
        harness.StepSeconds(0.3f);
    }
    EXPECT_TRUE(shop->unlockRW->gameObject()->activeSelf());
}

// A price the spendable money does not cover is greyed; the tap still answers with the error.
TEST_F(ToolShopLayoutTest, AnUnaffordablePriceLooksUnaffordable) {
    struct Case {
        uint64_t spendable;
        bool affordable;
    } cases[] = {{100, true}, {99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spendable);
        Data() = GameData();
        Data().carInfo.carBuyPrice = 850;
        Data().money = 850 + c.spendable;
        // Paint's first level costs 100, so 100 and 99 lie on either side of the limit.
        credi = c.spendable;
        OpenShop();
        OpenPanel();
        engine::GameObject* buy = RowPiece(PhysicsType::paint, 1, "Buy");
        auto* look = buy->GetComponent<content::PriceButtonLook>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->affordable(), c.affordable);
        // The colour follows the same limit as the purchase itself, so what the player sees and
        // what the tap does cannot disagree at 99 or 100.
        EXPECT_EQ(look->face->color, c.affordable ? content::PriceButtonLook::kAffordable
                                                  : content::PriceButtonLook::kUnaffordable);
        ForgetSound();
        TapOn(buy);
        EXPECT_EQ(ErrorPlayed(), !c.affordable);
    }
}

}  // namespace
}  // namespace game_testing
