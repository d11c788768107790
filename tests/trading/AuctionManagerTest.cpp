/*
 * Plays a car sale from its opening to the scene change after it, checking offers, texts, booked
 * money, the stored record and analytics. The rule tests call static functions of AuctionManager
 * alone; the others prepare Data(), open the sale, then tap buttons and step the harness. Booking
 * changes the balance at once, the money counter catches up over later frames, and the scene is
 * left after that, so money is checked right after the tap while routes are checked once the count
 * has ended. PlateFlowTest reuses the same fixture with the remote "expertise" value set, where
 * the car gets its plate before the offers appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/CarInf.h"
#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "localisation/TextTranslation.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "ui/DeveloperMode.h"
#include "upgrades/physicPanelController.h"

namespace {

using engine::AnalyticsRecord;

// The starting record gives the tests common sums: 5000 in the balance, 40 of tool money and,
// unless a test changes carInfo, a car bought for 850 with offers of 1017, 1023 and 1056. A plain
// sale at 1017 therefore ends at 5000 + 40 + 1017 = 6057.
class AuctionManagerTest : public game_testing::SaleFixture {
  protected:
    AuctionManagerTest() {
        Data().money = 5000;
        Data().upgradeMoney = 40;
        // Past the tool reward box, so a finished count leaves the scene at once.
        Data().gamePhysics.unlockPhysicCount = 4;
        // Level requests are recorded here, so an empty list means that no level was asked for
        // through this event. Scenes opened directly do not show up in it and are checked through
        // Scene() instead.
        EventManagement::onCallLoadLevel.Add(this, [this](LoadLevelType type) { routed.push_back(type); });
    }
    // The event is static and outlives the test, while the handler holds this; left registered, it
    // would write into a destroyed vector.
    ~AuctionManagerTest() override { EventManagement::onCallLoadLevel.Remove(this); }

    // Brings an offer that is not the best onto the screen (the best is never last, so one of the
    // first two qualifies).
    void ShowAnOfferBelowTheBest(AuctionManager* sale) {
        if (sale->OfferOnScreen() != sale->offers[sale->maxIndex]) return;
        TapOn(harness.Find("NextOfferButton"));
        // A tap is ignored within a second of the one before, so the wait also leaves the button
        // ready for the caller's next tap.
        harness.StepSeconds(1.1f);
        ASSERT_NE(sale->OfferOnScreen(), sale->offers[sale->maxIndex]);
    }

    // Steps until the money counter has written the final balance and the scene was left.
    bool CountFinished(AuctionManager* sale, int maxFrames = 600) {
        // The target text is taken from the balance at the time of the call, so call this after
        // the sale is booked. Before that it would wait for the old balance, which the counter
        // already shows.
        std::string finalText = "$" + ValueConverter::Convert(Data().money);
        return harness.StepUntil([&] { return sale->totalMoney->text == finalText && !routed.empty(); },
                                 maxFrames);
    }

    std::vector<LoadLevelType> routed;
};

// Only a strictly higher offer replaces the best so far, so {5, 9, 9} gives index 1 and three
// equal offers give 0. The count bounds the search: with {1, 2, 99} and a count of 2 the 99 is not
// looked at and index 1 wins.
TEST(AuctionManagerRules, BestOfferIndexKeepsTheFirstOfEqualOffers) {
    struct Case {
        std::vector<int32_t> offers;
        int count;
        int best;
    };
    for (const Case& c : {Case{{1017, 1023, 1056}, 3, 2}, Case{{1056, 1017, 1056}, 3, 0},
                          Case{{5, 9, 9}, 3, 1}, Case{{7, 7, 7}, 3, 0}, Case{{1, 2, 99}, 2, 1}})
        EXPECT_EQ(AuctionManager::IndexOfBest(c.offers, c.count), c.best);
}

// Cars 0 to 49 use their own number as the model. From car 50 the models 16 to 49 repeat in a
// cycle of 34: car 83 is 16 + 33 = 49, and car 84 starts again at 16. The level is the model plus
// one in each case.
TEST(AuctionManagerRules, CarModelsAndLevelsFromCarFifty) {
    struct Case {
        int car, model, level;
    };
    for (Case c : {Case{0, 0, 1}, Case{15, 15, 16}, Case{49, 49, 50}, Case{50, 16, 17}, Case{51, 17, 18},
                   Case{83, 49, 50}, Case{84, 16, 17}}) {
        EXPECT_EQ(AuctionManager::ModelOfCar(c.car), c.model) << "car " << c.car;
        EXPECT_EQ(AuctionManager::LevelOfCar(c.car), c.level) << "car " << c.car;
    }
}

TEST(AuctionManagerRules, GainsAndLossesCarTheirSign) {
    // The expected texts contain a decimal point, so the separator is fixed here and the result
    // does not depend on the machine's locale.
    ValueConverter::SetDecimalSeparator('.');
    EXPECT_EQ(AuctionManager::SignedMoney(206), "+$206");
    EXPECT_EQ(AuctionManager::SignedMoney(0), "+$0");
    EXPECT_EQ(AuctionManager::SignedMoney(-983), "-$983");
    EXPECT_EQ(AuctionManager::SignedMoney(-1234567), "-$1.23M");
    // The magnitude of INT64_MIN is one more than an int64_t can hold, so negating it as a signed
    // value would overflow. This case keeps the sign handling from relying on such a negation.
    EXPECT_EQ(AuctionManager::SignedMoney(INT64_MIN), "-$9.22Qi");  // 19 digits: quintillions
}

TEST_F(AuctionManagerTest, StartShowsTheFirstOfTheShuffledOffersWithItsTexts) {
    AuctionManager* sale = OpenSale();
    ASSERT_NE(sale, nullptr);
    // The shuffle makes the order on screen unpredictable, so a sorted copy is compared. The
    // offers in the record stay in ascending order, which shows that the sale shuffles its own
    // list.
    std::vector<int32_t> sorted = sale->offers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{1017, 1023, 1056}));
    EXPECT_EQ(Data().carInfo.offers, (std::vector<int32_t>{1017, 1023, 1056}));
    // currentOffer counts from one, as the "1/3" on screen does, while offers is indexed from
    // zero: offer 1 is offers[0].
    EXPECT_EQ(sale->currentOffer, 1);
    EXPECT_EQ(sale->carPrice, 850);
    EXPECT_EQ(sale->totalMoney->text, "$5.000");
    int32_t o = sale->offers[0];
    EXPECT_EQ(sale->offerValueText->text, TextTranslation::Read(10) + " $" + ValueConverter::Convert(o));
    EXPECT_EQ(sale->toolProfitText->text, TextTranslation::Read(11) + " +$40");
    // Profit is the offer plus the tool money less the purchase price. For 1017 that is 1017 + 40
    // - 850 = 207. With these offers it stays under 1000, so std::to_string gives the same text as
    // the converter, without a thousands separator.
    EXPECT_EQ(sale->profitText->text, TextTranslation::Read(48) + " +$" + std::to_string(o + 40 - 850));
    EXPECT_EQ(sale->offersCountText->text, TextTranslation::Read(12) + ": 1/3");
    EXPECT_EQ(sale->carValueText->text, TextTranslation::Read(8) + ": $850");
    EXPECT_EQ(sale->hiText->text, TextTranslation::Read(9) + "!");
    EXPECT_EQ(sale->avatarImage->sprite, sale->selectAvatars[0]);

    auto shown = services.analytics->Events("offer_screen_shown");
    ASSERT_EQ(shown.size(), 1u);
    // Amounts are sent as strings but the order as a 32-bit integer, and the comparison includes
    // the type, so a changed type fails here even when the number is right.
    EXPECT_EQ(*shown[0].Param("car_price"), engine::AnalyticsValue(std::string("850")));
    EXPECT_EQ(*shown[0].Param("offer_amount"), engine::AnalyticsValue(std::to_string(o)));
    EXPECT_EQ(*shown[0].Param("offer_order"), engine::AnalyticsValue(int32_t{1}));
    // Showing the first offer is reported as a screen, not as a tap.
    EXPECT_TRUE(services.analytics->Events("next_offer_tapped").empty());
}

// Over many shuffles: always the three offers, the best never last, and the swap seen at least once.
TEST_F(AuctionManagerTest, TheBestOfferIsNeverShownLast) {
    StartRun();
    int swaps = 0;
    std::set<std::vector<int32_t>> orders;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        engine::Random::InitState(seed);
        // The log is emptied before each load so that the lines counted below belong to this
        // shuffle alone.
        engine::Log::Clear();
        harness.Load("Auction");
        harness.Step();
        AuctionManager* sale = AuctionManager::instance;
        ASSERT_NE(sale, nullptr);
        EXPECT_NE(sale->offers[2], 1056) << "seed " << seed;
        EXPECT_EQ(sale->offers[sale->maxIndex], 1056);
        orders.insert(sale->offers);
        int maxLines = 0;
        for (const auto& line : engine::Log::Lines()) maxLines += line.text.starts_with("Max Index: ");
        // The sale logs the best index once after the shuffle and once more when it had to move
        // the best away from the last place, so two lines mean a swap.
        swaps += maxLines == 2;
    }
    EXPECT_GT(swaps, 0);
    // Three different offers have 3! = 6 orders, and two of them end in 1056, which leaves four.
    // Finding all four shows that the swap does not cut the shuffle down to fewer orders.
    EXPECT_EQ(orders.size(), 4u);  // the four orders that keep 1056 off the last place
}

TEST_F(AuctionManagerTest, NextOfferShowsTheOthersThenGreysTheButton) {
    AuctionManager* sale = OpenSale();
    engine::GameObject* next = harness.Find("NextOfferButton");
    TapOn(next);
    TapOn(next);  // within the second: ignored
    // The tap does not change the offer at once: at 0.3 seconds the first offer is still up, and
    // by 0.5 seconds the second has replaced it.
    harness.StepSeconds(0.3f);
    EXPECT_EQ(sale->currentOffer, 1);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(sale->currentOffer, 2);
    EXPECT_EQ(sale->offersCountText->text, TextTranslation::Read(12) + ": 2/3");
    EXPECT_EQ(sale->avatarImage->sprite, sale->selectAvatars[1]);
    // The cloud's colour compares the new offer with the one shown just before it, not with the
    // best: talkColors[1] for a lower offer, talkColors[0] otherwise.
    engine::Color expected = sale->offers[1] < sale->offers[0] ? sale->talkColors[1] : sale->talkColors[0];
    EXPECT_EQ(sale->talkCloud->color, expected);
    // Together with the half second above this makes 1.1 seconds since the first tap, enough for
    // the next one to count.
    harness.StepSeconds(0.6f);
    TapOn(next);
    harness.StepSeconds(1.1f);
    EXPECT_EQ(sale->currentOffer, 3);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(harness.Find("NextOfferDisabled")->activeSelf());

    auto taps = services.analytics->Events("next_offer_tapped");
    // Three taps were made but two are reported, because the ignored one leaves no event. Each
    // report carries the offer the tap leads to, so the second has order 3.
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(*taps[0].Param("offer_amount"), engine::AnalyticsValue(std::to_string(sale->offers[1])));
    EXPECT_EQ(*taps[1].Param("offer_order"), engine::AnalyticsValue(int32_t{3}));
}

TEST_F(AuctionManagerTest, SellingTheFirstOfferBooksItOnceWithTheToolMoney) {
    // The remote delay is in seconds: the refusal button is still hidden at 1.9 and can be pressed
    // at 2.1.
    services.analytics->remote["normal_claim_delay"] = 2;
    AuctionManager* sale = OpenSale();
    int32_t first = sale->offers[0];
    Sell();
    EXPECT_TRUE(sale->MultiplierArea->activeInHierarchy());
    EXPECT_FALSE(sale->offerButtonArea->activeInHierarchy());
    harness.StepSeconds(1.9f);
    EXPECT_FALSE(sale->NoThanks->activeSelf());
    harness.StepSeconds(0.2f);
    NoThanks();

    EXPECT_EQ(Data().money, 5000u + 40 + first);
    EXPECT_EQ(Data().offerCounter, 1);
    EXPECT_TRUE(sale->stop);
    const AnalyticsRecord* booked = LastTransaction("sell_car");
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->amount, first);
    // The transaction's amount is the offer alone, but its balance already includes the 40 of tool
    // money. For an offer of 1017 the record reads amount 1017 and balance 6057.
    EXPECT_EQ(booked->balance, int64_t{5040} + first);
    EXPECT_EQ(CountRecords(AnalyticsRecord::Kind::LevelCompleted), 1);
    EXPECT_EQ(services.analytics->Events("claim_x3_skipped").size(), 1u);

    ASSERT_TRUE(CountFinished(sale));
    EXPECT_EQ(routed, std::vector<LoadLevelType>{LoadLevelType::PurchaseScene});
    // The move to the next car reaches the record in memory by the time the count has ended,
    // together with that car's price and level name.
    EXPECT_EQ(Data().currentCarID, 1);
    EXPECT_EQ(Data().carInfo.carBuyPrice, 1012);
    EXPECT_EQ(Data().carInfo.LevelName, "Level 2");
    // Loading into a fresh record checks what was written to storage, not what is still in memory.
    GameData saved;
    DataManager::Load(saved);
    EXPECT_EQ(saved.money, Data().money);
    EXPECT_EQ(saved.carInfo.carID, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::giftBox), 0);
}

// A game ended while the money counts up, or while the tool box fills after it, keeps the sale:
// the stored record has the money and the next car from the moment the sale is booked.
TEST_F(AuctionManagerTest, TheSaleIsStoredWhenBookedNotAfterTheCount) {
    Data().gamePhysics.unlockPhysicCount = 3;  // the tool box fills after the count
    AuctionManager* sale = OpenSale();
    int32_t first = sale->offers[0];
    Sell();
    harness.StepSeconds(2.1f);
    NoThanks();
    // Half a second after booking the counter is still waiting, so anything found in storage was
    // written by the booking itself.
    harness.StepSeconds(0.5f);  // the count has not begun
    GameData stored;
    DataManager::Load(stored);
    EXPECT_EQ(stored.money, 5000u + 40 + first);
    EXPECT_EQ(stored.offerCounter, 1);
    EXPECT_EQ(stored.currentCarID, 1);
    EXPECT_EQ(stored.carInfo.LevelName, "Level 2");
    // Storage is one car ahead of memory at this point: 1 against 0. Code that runs during the
    // count must not take the two for equal.
    EXPECT_EQ(Data().currentCarID, 0) << "the count and the box play on the record in memory";
}

TEST_F(AuctionManagerTest, ClaimTimesThreeTriplesOnlyTheOffer) {
    AuctionManager* sale = OpenSale();
    int32_t first = sale->offers[0];
    Sell();
    harness.Step();
    TapOn(ShownDesign("ClaimButton"));
    StepWithServices(3);
    // The tool money is added once and not tripled. With an offer of 1017 the balance becomes 5000
    // + 40 + 3051 = 8091.
    EXPECT_EQ(Data().money, 5000u + 40 + 3u * first);
    const AnalyticsRecord* booked = LastTransaction("level_completed_claimx3");
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->amount, 3 * first);
    // A tripled sale is booked under its own name in place of "sell_car", so the same income is
    // not reported twice.
    EXPECT_EQ(LastTransaction("sell_car"), nullptr);
    EXPECT_EQ(services.analytics->Events("claim_x3_tapped").size(), 1u);
    EXPECT_FALSE(sale->MultiplierArea->activeSelf());
}

TEST_F(AuctionManagerTest, ASkippedVideoLeavesTheClaimAsItWas) {
    services.ads->autoRewardedResult = engine::RewardedResult::Skipped;
    AuctionManager* sale = OpenSale();
    Sell();
    harness.Step();
    TapOn(ShownDesign("ClaimButton"));
    StepWithServices(3);
    // Not even the 40 of tool money is added, since it comes with the booking and nothing was
    // booked. With stop still false and the claim area open, the player can choose again.
    EXPECT_EQ(Data().money, 5000u);
    EXPECT_TRUE(sale->MultiplierArea->activeSelf());
    EXPECT_FALSE(sale->stop);
}

TEST_F(AuctionManagerTest, BestPickBooksTheBestButCountsOverTheOfferOnScreen) {
    // An empty balance makes "$0" the text before the count, which lets the wait below catch the
    // first number the counter writes.
    Data().money = 0;
    AuctionManager* sale = OpenSale();
    ShowAnOfferBelowTheBest(sale);
    // The offer is kept before the tap because the best pick changes what is on screen, while the
    // counter still uses this value.
    int32_t onScreen = sale->OfferOnScreen();
    TapOn(ShownDesign("BestOfferButton"));
    StepWithServices(3);
    ASSERT_TRUE(sale->bestPick);
    EXPECT_TRUE(sale->MultiplierArea->activeSelf());
    EXPECT_EQ(sale->offerValueText->text, TextTranslation::Read(10) + " $1.056");
    EXPECT_EQ(sale->avatarImage->sprite, sale->selectAvatars[sale->maxIndex]);
    auto best = services.analytics->Events("best_offer_tapped");
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(*best[0].Param("offer_amount"), engine::AnalyticsValue(std::string("1056")));

    NoThanks();
    EXPECT_EQ(Data().money, 40u + 1056);
    // The count starts from the balance less the offer on screen and steps by a 75th of it.
    std::string firstShown = "$" + ValueConverter::Convert(1096 - onScreen + onScreen / 75);
    ASSERT_TRUE(harness.StepUntil([&] { return sale->totalMoney->text != "$0"; }, 200));
    EXPECT_EQ(sale->totalMoney->text, firstShown);
    EXPECT_TRUE(CountFinished(sale));
}

// The sum is formed in 64 bits: three times an offer near the 32-bit limit still only adds.
TEST_F(AuctionManagerTest, AHugeTripledOfferAddsWithoutWrapping) {
    AuctionManager* sale = OpenSale();
    // Tripled, this is 6,000,000,000, beyond both the signed and the unsigned 32-bit range. The
    // offer is set directly and SellTypeControl called without the buttons, so only the booking
    // sum is under test.
    sale->offers[0] = 2'000'000'000;
    sale->SellTypeControl(SellType::Multiplier);
    EXPECT_EQ(Data().money, 5000u + 40 + 6'000'000'000u);
    // The booking guards itself and does not rely on the buttons being hidden: a second call
    // changes neither the balance nor the offer counter.
    sale->SellTypeControl(SellType::Normal);  // a late second booking of the same car
    EXPECT_EQ(Data().money, 5000u + 40 + 6'000'000'000u);
    EXPECT_EQ(Data().offerCounter, 1);
}

TEST_F(AuctionManagerTest, ALossIsShownWithAMinusSign) {
    Data().carInfo.carBuyPrice = 2000;
    AuctionManager* sale = OpenSale();
    int32_t o = sale->offers[0];
    // At an offer of 1017 the loss is 2000 - 40 - 1017 = 943, shown as "-$943": the sign stands
    // before the currency mark.
    EXPECT_EQ(sale->profitText->text,
              TextTranslation::Read(48) + " -$" + ValueConverter::Convert(2000 - 40 - o));
}

// Car 0's lowest offers are below 75: the count steps by one instead of standing still.
TEST_F(AuctionManagerTest, ACounterWhoseStepRoundsToZeroStillEnds) {
    // The prepared car is replaced so that the 1017 to 1056 offers do not apply and the low offers
    // of car 0 are used.
    Data().carInfo = CarInf{};
    Data().carInfo.carID = 0;
    AuctionManager* sale = OpenSale();
    // The step is the offer divided by 75 in whole numbers, so an offer of 75 or more would not
    // reach the case. When the shuffle puts such an offer first, the next one is taken, and the
    // assertion below confirms that it is low enough.
    if (sale->offers[0] >= 75) {
        TapOn(harness.Find("NextOfferButton"));
        harness.StepSeconds(1.1f);
    }
    ASSERT_LT(sale->OfferOnScreen(), 75);
    Sell();
    NoThanks();
    EXPECT_TRUE(CountFinished(sale, 400));
}

TEST_F(AuctionManagerTest, EveryFifthSaleOpensAMissingOfferCar) {
    // The sale raises the counter from 4 to 5, which makes the reward due.
    Data().offerCounter = 4;
    Data().offerCarInfo = {true, false, true, false, true, true};
    AuctionManager* sale = OpenSale();
    Sell();
    NoThanks();
    ASSERT_TRUE(harness.StepUntil([] { return Scene().starts_with("RewardLevel"); }, 600));
    // Reward levels count from one, so the missing cars at indexes 1 and 3 lead to RewardLevel2
    // and RewardLevel4. Either may be picked, so the test accepts both.
    EXPECT_TRUE(Scene() == "RewardLevel2" || Scene() == "RewardLevel4") << Scene();
    EXPECT_TRUE(routed.empty());
    (void)sale;
}

TEST_F(AuctionManagerTest, AFifthSaleWithEveryOfferCarOwnedGoesToThePurchase) {
    // The tenth sale is due for a reward just as the fifth is, but with no car missing the flow
    // falls back to the usual purchase scene.
    Data().offerCounter = 9;
    Data().offerCarInfo.assign(GameData::kOfferCarCount, true);
    AuctionManager* sale = OpenSale();
    Sell();
    NoThanks();
    ASSERT_TRUE(CountFinished(sale));
    EXPECT_EQ(routed, std::vector<LoadLevelType>{LoadLevelType::PurchaseScene});
}

TEST_F(AuctionManagerTest, WhileToolsAreLockedTheCountHandsOverToTheRewardBox) {
    Data().gamePhysics.unlockPhysicCount = 3;
    AuctionManager* sale = OpenSale();
    Sell();
    NoThanks();
    auto* box = dynamic_cast<physicPanelController*>(sale->animCont);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(harness.StepUntil([&] { return box->boxArea->activeSelf(); }, 400));
    EXPECT_TRUE(routed.empty());
    // The car number is still the old one when the box opens, so the end of the count must not
    // advance it on this path.
    EXPECT_EQ(Data().currentCarID, 0);  // the panel moves on by itself
}

TEST_F(AuctionManagerTest, TheStandTurnsUntilTheSaleThenTheCarDrivesOff) {
    Data().gamePhysics = GamePhysics{};
    Data().gamePhysics.lockPhysicPercent = 0.25f;  // the full box waits for a tap: the scene stays
    AuctionManager* sale = OpenSale();
    engine::Quaternion before = sale->stand->rotation();
    harness.StepSeconds(1);
    float turned = engine::Quat::Angle(before, sale->stand->rotation());
    // The stand turns about three degrees in one second. The tolerance leaves room for whole
    // frames.
    EXPECT_NEAR(turned, 3, 0.1f);
    Sell();
    NoThanks();
    engine::Quaternion stopped = sale->stand->rotation();
    harness.StepSeconds(0.5f);
    EXPECT_LT(engine::Quat::Angle(stopped, sale->stand->rotation()), 1e-3f);
    EXPECT_TRUE(sale->GG);
    // Within half a second of the sale the car has already turned to face the way it leaves, well
    // before it reaches finishPos.
    EXPECT_LT(engine::Quat::Angle(sale->cars->transform().rotation(), sale->finishPos->rotation()), 0.5f);
    harness.StepSeconds(8.1f);
    EXPECT_LT(glm::distance(sale->cars->transform().position(), sale->finishPos->position()), 1e-3f);
}

// Setting "expertise" to 1 before the sale opens selects the plate flow. The handlers are
// registered here too, because VehicleInformation and PlateText are raised while the sale opens.
class PlateFlowTest : public AuctionManagerTest {
  protected:
    PlateFlowTest() {
        services.analytics->remote["expertise"] = 1;
        EventManager::EnterLicensePlate.Add(this, [this] { ++plateEntries; });
        EventManager::VehicleInformation.Add(this, [this](float low, float price, float cost) {
            vehicle = {low, price, cost};
        });
        EventManager::PlateText.Add(this, [this](engine::Text*, engine::Vector3 at) {
            AuctionManager* sale = AuctionManager::instance;
            // The plate is looked up when the event arrives, as the last child of the model being
            // sold, so the reported position can be compared with the object itself.
            engine::Transform* model = sale->cars->transform().GetChild(sale->SellCarID);
            plate = model->GetChild(model->childCount() - 1);
            plateOffBy = glm::distance(at, plate->position());
            ++plates;
        });
    }
    int plateEntries = 0;
    int plates = 0;
    engine::Transform* plate = nullptr;
    // Starts at -1, which no distance can be, so an event that never came cannot pass for a plate
    // exactly in place.
    float plateOffBy = -1;
    std::vector<float> vehicle;
};

TEST_F(PlateFlowTest, TheCarSlidesInForItsPlateAndTheOffersWaitForIt) {
    AuctionManager* sale = OpenSale();
    ASSERT_EQ(vehicle.size(), 3u);
    EXPECT_EQ(vehicle[0], 1017.0f);
    EXPECT_EQ(vehicle[1], 850.0f);
    // The third value is 70 percent of the gap between the lowest offer and the price: 0.7 * (1017
    // - 850) = 116.9.
    EXPECT_FLOAT_EQ(vehicle[2], 0.7f * (1017 - 850));
    ASSERT_EQ(plates, 1);
    EXPECT_EQ(plate->gameObject()->name, "License Plate");
    EXPECT_EQ(plateOffBy, 0.0f);
    EXPECT_FALSE(sale->anim->gameObject()->activeSelf());

    engine::Quaternion standBefore = sale->stand->rotation();
    // The slide takes between 1 and 2.1 seconds. GG is true while the car moves, and plate entry
    // is announced once, after it has stopped.
    harness.StepSeconds(1);
    EXPECT_TRUE(sale->GG);
    EXPECT_EQ(plateEntries, 0);
    harness.StepSeconds(1.1f);
    EXPECT_FALSE(sale->GG);
    EXPECT_EQ(plateEntries, 1);
    EXPECT_FLOAT_EQ(sale->cars->transform().position().x, sale->finishPos->position().x);
    EXPECT_LT(engine::Quat::Angle(standBefore, sale->stand->rotation()), 1e-4f);  // no turning here

    // The offers stay hidden until this event is raised; the car's arrival alone does not bring
    // them up.
    EventManager::ShowOffers();
    EXPECT_TRUE(sale->anim->gameObject()->activeSelf());
}

TEST_F(PlateFlowTest, TakingAnOfferAlsoPaysTheCarAndOpensItsLevel) {
    Data().currentCarID = 50;
    AuctionManager* sale = OpenSale();
    EventManager::ShowOffers();
    int32_t first = sale->offers[0];
    Sell();
    NoThanks();
    // Here the purchase price is taken at the sale as well: with an offer of 1017, 5000 - 850 + 40
    // + 1017 = 5207.
    EXPECT_EQ(Data().money, 5000u - 850 + 40 + first);
    // Car 50 uses model 16 and so level 17, the same mapping the rule test checks. The level is
    // opened directly, without a request through the load event.
    ASSERT_TRUE(harness.StepUntil([] { return Scene() == "Level 17"; }, 600));
    EXPECT_TRUE(routed.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("data")) << "the plate flow saves later";
}

// The frame-rate display, screenshot key and quality switch exist only for a developer's run.
TEST_F(AuctionManagerTest, DeveloperToolsOnlyBehindTheDeveloperOption) {
    OpenSale();
    EXPECT_EQ(harness.Find("DeveloperTools"), nullptr);
    EXPECT_EQ(harness.Find("QualityButton"), nullptr);
    // The option is on just for the load. The tools found afterwards were created then and stay
    // although it is off again.
    DeveloperMode::Set(true);
    harness.Load("Auction");
    DeveloperMode::Set(false);
    EXPECT_NE(harness.Find("DeveloperTools"), nullptr);
    EXPECT_NE(harness.Find("QualityButton"), nullptr);
}

// The preview scenes press what a player would and end on the screen they are named after.
TEST_F(AuctionManagerTest, PreviewScenesReachTheirScreens) {
    Data().gamePhysics.unlockPhysicCount = 0;
    StartRun();
    harness.Load("AuctionClaim");
    // No button is tapped by the test: the preview has to reach the screen by its own presses. The
    // second one gets more frames because the money count runs before the tool box.
    ASSERT_TRUE(harness.StepUntil([this] { return harness.Find("NoThanks") != nullptr; }, 120));
    harness.Load("AuctionTools");
    ASSERT_TRUE(harness.StepUntil([this] { return harness.Find("Continue") != nullptr; }, 900));
    EXPECT_TRUE(routed.empty());
}

}  // namespace
