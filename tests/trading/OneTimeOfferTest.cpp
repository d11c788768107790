/*
 * Drives the special-car offer, the gift meter and the reward progress bar through hand-built
 * scenes and checks what the player would see and what gets stored. The fixture constructors only
 * register scene builders; a builder runs when the harness loads its scene and leaves the new
 * component in a fixture pointer, so a scene must be loaded before its pointer is used. Whatever a
 * builder or component reads, such as the car, the sale count or the level, therefore has to be
 * set before the load. After that the tests advance simulated time and compare texts, fills and
 * visibility with the shared game data and the player preferences.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameAssets.h"
#include "content/hud/LevelHud.h"
#include "content/offers/GiftMeter.h"
#include "content/offers/GiftMeterStart.h"
#include "content/offers/OfferScreen.h"
#include "core/DataManager.h"
#include "core/PrefKeys.h"
#include "level/GameManager.h"
#include "platform/Screen.h"
#include "platform/VectorMath.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "trading/OneTimeOffersManage.h"
#include "trading/RewardProgressBar.h"
#include "trading/offerGiftController.h"

namespace game_testing {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Both fixtures hang their UI under this canvas. It gets the full screen size by hand, so parts
// placed under it have a real area to lie in.
GameObject* ScreenCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* screen = canvas->AddComponent<engine::RectTransform>();
    screen->SetSizeDelta(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

// A special car's level as far as its first screen goes: the level driver holding the stages back,
// the level HUD with the offer over it.
class OneTimeOfferTest : public SaleFixture {
  protected:
    // The builders capture `this` and read carID when the scene is loaded, not here, so one
    // registration serves every car a test opens.
    OneTimeOfferTest() {
        engine::SceneManager::Register("OfferUnderTest", [this] {
            auto* driver = GameObject::Create("GameManager")->AddComponent<GameManager>();
            driver->gameData = &Data();
            driver->sceneType = SceneType::Rewarded;
            content::LevelHud::Options options;
            options.data = &Data();
            content::LevelHud::Parts hud = content::LevelHud::Build(options);
            offer = content::OfferScreen::Build(hud, carID, 0);
        });
        engine::SceneManager::Register("MeterUnderTest", [this] {
            meter = content::GiftMeter::Build(&ScreenCanvas()->transform(), &Data());
        });
    }

    // The car is set before the load because the scene builder passes it to the offer screen.
    // Calling this again in one test builds a new screen and repoints `offer`, while the game data
    // carries over.
    void OpenOffer(int car) {
        carID = car;
        StartRun();
        harness.Load("OfferUnderTest");
    }
    // The offer card's buttons, found under the screen whether shown or not.
    GameObject* Piece(const char* name) const {
        engine::Transform* found = offer->transform().FindDeep(name);
        return found ? found->gameObject() : nullptr;
    }
    // A failed ASSERT returns from this helper only, which is also why it must return void.
    void WaitForOffer() {
        ASSERT_TRUE(harness.StepUntil([this] { return Piece("OfferPanel")->activeInHierarchy(); }, 600));
    }
    // Whether the tap wins the car depends on the ad service's result: the car is won unless a
    // test sets another result, such as Skipped. The two extra frames let the outcome arrive
    // before the caller checks it.
    void TakeOffer() {
        WaitForOffer();
        TapOn(Piece("GetOfferButton"));
        harness.Step(2);
    }

    int carID = 1;
    OneTimeOffersManage* offer = nullptr;
    offerGiftController* meter = nullptr;
};

// Each sale is a fifth of the meter: sales 1–4 of a cycle show the step before and animate up by
// 20 %, the fifth shows an empty meter and does not animate.
TEST_F(OneTimeOfferTest, TheGiftMeterShowsAndAnimatesOneFifthPerSale) {
    struct Case {
        int sales;
        const char* shown;
        const char* after;
    } cases[] = {{1, "%0", "%20"}, {2, "%20", "%40"}, {3, "%40", "%60"}, {4, "%60", "%80"},
                 {5, "%0", "%0"},  {6, "%0", "%20"},  {9, "%60", "%80"}, {10, "%0", "%0"}};
    StartRun();
    for (const Case& c : cases) {
        // 0 means this sale's step has still to be shown, and the meter turns it to 1 once it has
        // dealt with it. Without the reset, the second and later cases would count as already
        // shown.
        PlayerPrefs::SetInt(PrefKeys::giftBox, 0);  // as the sale leaves it
        Data().offerCounter = c.sales;
        harness.Load("MeterUnderTest");
        harness.Step();  // the meter shows itself on the hub's second frame
        EXPECT_EQ(meter->percentText->text, c.shown) << "sale " << c.sales;
        // Every wait ends on a frame boundary: up to a frame later than its length.
        harness.StepSeconds(content::GiftMeterStart::kPause +
                            20 * (offerGiftController::kStepWait + 1.0f / 60) + 0.2f);
        EXPECT_EQ(meter->percentText->text, c.after) << "sale " << c.sales;
        // The remainder gives the fill: sale 4 ends at 4 × 0.2 = 0.8, sale 5 at 0, and sale 9 at
        // 0.8 again in the second cycle.
        EXPECT_NEAR(meter->giftImage->fillAmount(), c.sales % 5 * 0.2f, 1e-4f) << "sale " << c.sales;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::giftBox), 1) << "sale " << c.sales;

        // Back at the hub without a new sale: the step stays shown and does not animate again.
        harness.Load("MeterUnderTest");
        harness.Step();
        EXPECT_EQ(meter->percentText->text, c.after) << "sale " << c.sales << ", second visit";
        harness.StepSeconds(2);
        EXPECT_EQ(meter->percentText->text, c.after) << "sale " << c.sales << ", second visit";
    }
}

TEST_F(OneTimeOfferTest, AWithdrawnMeterShowsNothingAndKeepsTheStepForLater) {
    StartRun();
    PlayerPrefs::SetInt(PrefKeys::giftBox, 0);
    Data().offerCounter = 2;
    harness.Load("MeterUnderTest");
    // Set between the load and the first step, before the meter has shown itself. Sale 2 would
    // otherwise start at "%20", so the "%0" below tells that it never did, and giftBox staying 0
    // keeps the step due.
    meter->check = true;
    harness.StepSeconds(2);
    EXPECT_EQ(meter->percentText->text, "%0");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::giftBox), 0);
}

// Winning cars 4 then 1 puts car 4 in bay 0 and car 1 in bay 1; only the first two cars won are
// recorded as the first ones, and the garage opens on the newest car.
TEST_F(OneTimeOfferTest, WonCarsTakeTheGarageBaysInWinningOrder) {
    DataManager::Save(Data());
    PlayerPrefs::SetInt(PrefKeys::OldUserUnlockControl, 1);
    const struct {
        int car;
        int bay;
    } wins[] = {{4, 0}, {1, 1}, {6, 2}};
    // The wins build on each other: car 6 gets bay 2 only because cars 4 and 1 already hold bays 0
    // and 1.
    for (const auto& win : wins) {
        OpenOffer(win.car);
        TakeOffer();
        EXPECT_TRUE(Data().offerCarInfo[win.car - 1]) << "car " << win.car;
        EXPECT_EQ(Data().offerCarUnlockCounter[win.car - 1], win.bay) << "car " << win.car;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::camPosGarage), win.bay) << "car " << win.car;
    }
    // The ids here count from zero, so cars 4 and 1 appear as 3 and 0. Car 6 would be 5 and is
    // left out as the third win.
    EXPECT_EQ(Data().firstOpenOfferCarsID, std::vector<int32_t>({3, 0}));
    // Loading into a fresh GameData checks what was really written, not just the record in memory.
    GameData stored;
    DataManager::Load(stored);
    EXPECT_EQ(stored.offerCarInfo, std::vector<bool>({true, false, false, true, false, true}));
    EXPECT_EQ(stored.offerCarUnlockCounter[3], 0);
    EXPECT_EQ(stored.offerCarUnlockCounter[0], 1);
}

TEST_F(OneTimeOfferTest, TakingTheCarBringsBackTheLevelBarAndClosesTheScreenASecondLater) {
    OpenOffer(2);
    engine::CanvasGroup* bar = offer->levelBarCG;
    ASSERT_NE(bar, nullptr);
    // The level bar is hidden through its alpha while the offer is up, and taking the car restores
    // it at once, before the screen closes.
    EXPECT_EQ(bar->alpha, 0);
    TakeOffer();
    EXPECT_EQ(bar->alpha, 1);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    harness.StepSeconds(1.05f);
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    int tapped = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching records.
    for (const auto& r : services.analytics->Records()) tapped += r.name == "get_secretcar_tapped";
    EXPECT_EQ(tapped, 1);
}

TEST_F(OneTimeOfferTest, ASkippedVideoLeavesTheOfferOpenAndASecondFinishCountsOnce) {
    // Must be set before the button is tapped, since the tap starts the video that ends with this
    // result.
    services.ads->autoRewardedResult = engine::RewardedResult::Skipped;
    OpenOffer(3);
    TakeOffer();
    EXPECT_FALSE(Data().offerCarInfo[2]);
    EXPECT_TRUE(Piece("GetOfferButton")->activeInHierarchy());
    // Called directly, in place of a finished video. The first call puts car 3, index 2, in bay 0;
    // the repeat must neither add a second entry nor move the car to bay 1.
    offer->GetCar();
    offer->GetCar();  // a late second finish
    EXPECT_EQ(Data().firstOpenOfferCarsID, std::vector<int32_t>({2}));
    EXPECT_EQ(Data().offerCarUnlockCounter[2], 0);
}

TEST_F(OneTimeOfferTest, TheRefuseButtonComesThreeSecondsAfterTheOfferAndLeadsBackToTheHub) {
    OpenOffer(5);
    // The delay runs from the moment the offer appears, not from the scene load, so the clock has
    // to start here. The two waits then check 0.1 s before and 0.1 s after the delay.
    WaitForOffer();
    GameObject* refuse = Piece("LoseItButton");
    harness.StepSeconds(OneTimeOffersManage::kRefuseDelay - 0.1f);
    EXPECT_FALSE(refuse->activeInHierarchy()) << "the player cannot refuse earlier";
    harness.StepSeconds(0.2f);
    ASSERT_TRUE(refuse->activeInHierarchy());
    TapOn(refuse);
    // The result of the wait is not used; the scene check after it reports a failure with the
    // actual scene name.
    harness.StepUntil([] { return Scene() == "PurchaseScene"; }, 10);
    EXPECT_EQ(Scene(), "PurchaseScene");
    EXPECT_FALSE(Data().offerCarInfo[4]) << "the car stays missing";
}

TEST_F(OneTimeOfferTest, TheGiftBoxCountsFromEightyToAHundredInTwentyStepsBeforeTheOffer) {
    OpenOffer(1);
    harness.StepSeconds(0.1f);  // the box's sound, "%80" and at once the first of twenty steps
    EXPECT_EQ(offer->percentText->text, "%81");
    // The fill moves 0.02 for each percent: 0.62 goes with 81, and nineteen more steps bring it to
    // 1 at 100.
    EXPECT_NEAR(offer->lockedGiftBox->fillAmount(), 0.62f, 1e-4f);
    EXPECT_FALSE(Piece("OfferPanel")->activeInHierarchy());
    // Twenty waits of 0.09 s with a frame of slack each make about 2.13 s. Only nineteen steps are
    // left, so the count is surely over, yet the gift panel has not given way to the offer.
    harness.StepSeconds(20 * (0.09f + 1.0f / 60));
    EXPECT_EQ(offer->percentText->text, "%100");
    EXPECT_NEAR(offer->lockedGiftBox->fillAmount(), 1, 1e-4f);
    EXPECT_TRUE(offer->openGiftParticle->activeSelf());
    harness.StepSeconds(1);
    EXPECT_TRUE(offer->confetti->activeSelf());
    harness.StepSeconds(1);
    EXPECT_FALSE(offer->GiftPanel->activeSelf());
    EXPECT_TRUE(Piece("OfferPanel")->activeInHierarchy());
}

// Only a single digit from 1 to 6 directly after "RewardLevel" names a car. A missing digit, one
// out of range, a trailing character or another scene name gives 0, meaning no special car.
TEST(OfferScreenTest, TheSpecialCarComesFromTheSceneName) {
    const struct {
        const char* scene;
        int car;
    } cases[] = {{"RewardLevel1", 1}, {"RewardLevel6", 6}, {"RewardLevel7", 0}, {"RewardLevel", 0},
                 {"RewardLevel0", 0}, {"Level 3", 0},      {"RewardLevel2x", 0}};
    for (const auto& c : cases) EXPECT_EQ(content::OfferScreen::CarOfScene(c.scene), c.car) << c.scene;
}

// Builds just the child tree that the bar works on: one row child per step, with parts found by
// the names Off, On and Select. Renaming a part or reordering the steps breaks the lookups in
// Shown.
class RewardProgressBarTest : public GameFixture {
  protected:
    RewardProgressBarTest() {
        engine::SceneManager::Register("BarUnderTest", [this] {
            GameObject* canvas = ScreenCanvas();
            GameObject* row = GameObject::Create("Bar", &canvas->transform());
            for (int s = 0; s < RewardProgressBar::kSteps; ++s) {
                GameObject* step = GameObject::Create("Step", &row->transform());
                for (const char* part : {"Off", "On", "Select"}) {
                    GameObject* child = GameObject::Create(part, &step->transform());
                    child->AddComponent<engine::RectTransform>();
                    child->AddComponent<engine::Image>();
                }
                // Only the gift step has this child, so the bar has to cope with steps that lack
                // it.
                if (s == RewardProgressBar::kGiftStep) GameObject::Create("Gift", &step->transform());
            }
            bar = GameObject::Create("Progress")->AddComponent<RewardProgressBar>();
            bar->bar = &row->transform();
            bar->gameData = &content::GameAssets::Data();
        });
    }
    bool Shown(int step, const char* part) const {
        return bar->bar->GetChild(step)->Find(part)->gameObject()->activeSelf();
    }
    RewardProgressBar* bar = nullptr;
};

// Level 7 falls on step 2 and level 9, in the next test, on step 4, as the remainder after
// dividing by 5 gives. The current step shows Off together with Select; On is kept for the steps
// before it.
TEST_F(RewardProgressBarTest, StepsBeforeTheLevelAreLitAndItsOwnIsHighlighted) {
    content::GameAssets::Data().level = 7;
    harness.Load("BarUnderTest");
    harness.Step();
    EXPECT_EQ(bar->currentID, 2);
    for (int s = 0; s < RewardProgressBar::kSteps; ++s) {
        EXPECT_EQ(Shown(s, "On"), s < 2) << s;
        EXPECT_EQ(Shown(s, "Off"), s >= 2) << s;
        EXPECT_EQ(Shown(s, "Select"), s == 2) << s;
    }
    auto* select = bar->bar->GetChild(2)->Find("Select")->gameObject()->GetComponent<engine::Image>();
    // Starts at full opacity and keeps the minimum over 120 frames, because the exact frame of the
    // low point is not fixed.
    float lowest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        lowest = std::min(lowest, select->color.a);
    }
    EXPECT_NEAR(lowest, 0.4f, 1e-3f) << "the highlight fades to 0.4 and back";
}

TEST_F(RewardProgressBarTest, TheGiftStepSwingsBetweenEightDegreesEachWay) {
    content::GameAssets::Data().level = 9;
    harness.Load("BarUnderTest");
    harness.Step();
    EXPECT_EQ(bar->currentID, 4);
    engine::Transform* gift = bar->bar->GetChild(4)->Find("Gift");
    float highest = 0, lowest = 360, biggest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        harness.Step();
        float z = engine::Quat::EulerAngles(gift->localRotation()).z;
        // Angles read back from 0 to 360, so a swing to -8 arrives as 352. Folding it below zero
        // keeps the two extremes apart.
        if (z > 180) z -= 360;
        highest = std::max(highest, z);
        lowest = std::min(lowest, z);
        biggest = std::max(biggest, gift->localScale().x);
    }
    EXPECT_NEAR(highest, 8, 0.2f);
    EXPECT_NEAR(lowest, -8, 0.2f);
    // Sampling once a frame can miss the exact peak, so the largest scale may fall a little short
    // of 1.3 but must not pass it.
    EXPECT_GT(biggest, 1.25f);
    EXPECT_LE(biggest, 1.3f);
}

}  // namespace
}  // namespace game_testing
