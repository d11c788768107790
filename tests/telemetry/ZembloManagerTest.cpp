/*
 * Checks the telemetry manager from both ends: how it takes its remote values at start, and which
 * analytics record each of its operations writes. The fixture loads an empty scene, owns the save
 * data the manager reads through a pointer, and creates managers on demand. A test sets remote
 * values first, creates the manager, calls its operations, and then reads the recording analytics
 * service and the log. Tests that send many events clear the recorded list between calls, so each
 * record can be tied to one operation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "level/StageManager.h"
#include "platform/AnalyticsRecord.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::AnalyticsRecord;
using engine::AnalyticsValue;
using Kind = AnalyticsRecord::Kind;

// Shared ground for the tests below. MakeManager is for tests about the start itself, while Quiet
// is for tests about what later calls send. Every test gets a fresh fixture object from the test
// framework, so changes to data in one test do not reach the next.
class ZembloManagerTest : public game_testing::GameFixture {
  protected:
    ZembloManagerTest() {
        // A room with no level in it: stage records must find no stage runner.
        engine::SceneManager::Register("TelemetryRoom", [] {});
        // The room is loaded before any manager exists, so the opening record and the remote reads
        // belong to the manager a test creates and not to the scene change.
        harness.Load("TelemetryRoom");
        // These two numbers return in most expectations. Level 4 shows which events send the
        // stored level as it is (4) and which send the one after it (5). Money 2500 is the balance
        // of the events that are given none by their caller.
        data.level = 4;
        data.money = 2500;
    }

    // A manager set up in a scene; its start reads the remote values.
    ZembloManager* MakeManager(bool grindOnComponent = false) {
        // The component is added and configured inside one batch, and the frame that follows runs
        // its start. Both data and grindAB have to be in place by then: the opening record takes
        // its level and balance from data, and the grind value is decided against the component's
        // own setting.
        engine::World& world = harness.world();
        world.BeginBatch();
        engine::GameObject* object = engine::GameObject::Create("ZembloManager");
        // Keeps the manager across scene loads. The stage counter test relies on it: it loads
        // another scene and goes on sending through the same pointer.
        engine::GameObject::DontDestroyOnLoad(object);
        auto* manager = object->AddComponent<ZembloManager>();
        // The manager gets a pointer, not a copy, so a test can change data after creation and the
        // next event reports the new numbers. The fixture owns the record and it has to outlive
        // the manager's last call.
        manager->data = &data;
        manager->grindAB = grindOnComponent;
        world.EndBatch();
        // Remote values must be in services.analytics->remote before this step. Values set
        // afterwards come too late for this manager.
        harness.Step();
        return manager;
    }
    // A manager whose start is already over. Any remote values a test wants still have to be set
    // before this call, because the start happens inside it.
    ZembloManager* Quiet() {
        ZembloManager* manager = MakeManager();
        // Drops the opening transaction, so that record counts and index 0 refer to what the test
        // itself sends.
        services.analytics->Clear();
        return manager;
    }
    // Dereferences the service's last record without a check, so a test calls it after something
    // was sent. The loops below assert a record count of one first.
    const AnalyticsRecord& Last() const { return *services.analytics->Last(); }

    // Lives in the fixture instead of the shared game assets, so a test can set money, level and
    // car price freely.
    GameData data;
};

// Pins what one start does towards the analytics service: a single record goes out, and fourteen
// remote values are asked for, each with its own default.
TEST_F(ZembloManagerTest, OpeningSendsTheAppOpenRecordThenReadsEveryValueInOrder) {
    MakeManager();
    const auto& records = services.analytics->Records();
    // An ASSERT, not an EXPECT: with an empty list the lines below would index past its end.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, Kind::Transaction);
    EXPECT_EQ(records[0].source, "initial");
    EXPECT_EQ(records[0].currency, "money");
    // The opening reports the stored level, 4, without the step to the next level that many later
    // events make.
    EXPECT_EQ(records[0].level, 4);
    // Nothing is earned or spent at the opening, so the amount is 0 while the balance still tells
    // what the player holds.
    EXPECT_EQ(records[0].amount, 0);
    EXPECT_EQ(records[0].balance, 2500);

    std::vector<std::pair<std::string, int>> reads;
    // Key and default are copied into pairs so that one comparison covers names, defaults, order
    // and number of reads. A read that is added, dropped or moved fails it.
    for (const auto& r : services.analytics->RemoteReads()) reads.emplace_back(r.key, r.defaultValue);
    // Twelve of the fourteen defaults are 0. The exceptions are garage_customization with 6 and
    // secret_car_gift_box with 1, so a change of either default shows up here as well as in the
    // next test.
    EXPECT_EQ(reads, (std::vector<std::pair<std::string, int>>{{"grind", 0},
                                                               {"normal_claim_delay", 0},
                                                               {"garage_customization", 6},
                                                               {"secret_car_gift_box", 1},
                                                               {"personal_garage", 0},
                                                               {"level_order", 0},
                                                               {"instagram_test", 0},
                                                               {"int_type", 0},
                                                               {"stage_type", 0},
                                                               {"interstitial_type", 0},
                                                               {"expertise", 0},
                                                               {"level_end_interstitial", 0},
                                                               {"level_car_drive", 0},
                                                               {"cross_promo", 0}}));
}

// The service has no entry for any key here, so each read hands back the default it was called
// with. The fields must then hold those defaults, which shows that none of them is altered on its
// way into the manager.
TEST_F(ZembloManagerTest, WithNoRemoteValuesTheDefaultsApply) {
    ZembloManager* z = MakeManager();
    // The start also publishes the manager as the shared instance, which is how a caller without a
    // pointer to it can reach it.
    EXPECT_EQ(ZembloManager::instance, z);
    EXPECT_FALSE(z->grindAB);
    EXPECT_EQ(z->customizeAB, 6);
    EXPECT_EQ(z->secretCarGiftBoxAB, 1);
    // driveAB and level_car_drive are separate fields. The remote key level_car_drive has a
    // default of 0 and fills the second one, while this one stands at 1 with no remote values set.
    EXPECT_EQ(z->driveAB, 1);
    EXPECT_EQ(z->expertiseAB, 0);
    EXPECT_EQ(z->levelOrderAB, 0);
    EXPECT_EQ(z->level_end_interstitialAB, 0);
}

// Ties every remote key to the field that receives it. Each value differs from the default of its
// key, for instance 2 against 6 for garage_customization and 0 against 1 for secret_car_gift_box,
// so a field that kept its default would be noticed.
TEST_F(ZembloManagerTest, RemoteValuesLandInTheirFields) {
    // A reference, so the assignment below replaces the service's own table and not a local copy.
    // It has to happen before MakeManager, whose step reads the values.
    auto& remote = services.analytics->remote;
    remote = {{"grind", 1},
              {"normal_claim_delay", 3},
              {"garage_customization", 2},
              {"secret_car_gift_box", 0},
              {"personal_garage", 1},
              {"level_order", 3},
              {"instagram_test", 1},
              {"int_type", 2},
              {"stage_type", 1},
              {"interstitial_type", 4},
              {"expertise", 1},
              {"level_end_interstitial", 1},
              {"level_car_drive", 1},
              {"cross_promo", 8}};
    ZembloManager* z = MakeManager();
    EXPECT_TRUE(z->grindAB);
    // The claim delay arrives unchanged because 3 lies inside the range 0 to 15. What happens
    // outside it has its own test below.
    EXPECT_EQ(z->claimDelay, 3);
    EXPECT_EQ(z->customizeAB, 2);
    EXPECT_EQ(z->secretCarGiftBoxAB, 0);
    EXPECT_EQ(z->personalGarageAB, 1);
    // 3 is accepted here for level_order, while the fallback test shows 4 being turned into 0.
    // Together they mark the upper end of the known set.
    EXPECT_EQ(z->levelOrderAB, 3);
    EXPECT_EQ(z->instagramAB, 1);
    // Some field names share nothing with their keys: reklamAB takes int_type, and purchaseAB on
    // the next line takes stage_type. Searching the code for the key alone will not lead to the
    // places that use the value.
    EXPECT_EQ(z->reklamAB, 2);
    EXPECT_EQ(z->purchaseAB, 1);
    EXPECT_EQ(z->interstitialAB, 4);
    EXPECT_EQ(z->expertiseAB, 1);
    EXPECT_EQ(z->level_end_interstitialAB, 1);
    EXPECT_EQ(z->level_car_drive, 1);
    EXPECT_EQ(z->crossPromo, 8);
}

// The remote value can switch grinding on but not off. With no value set the read yields its
// default of 0, and a component configured with true stays true. The previous test shows the other
// half, where 1 turns on a component configured with false.
TEST_F(ZembloManagerTest, AGrindValueOfZeroKeepsTheComponentsSetting) {
    EXPECT_TRUE(MakeManager(true)->grindAB);
}

// One remote key, a value its field does not accept, and the field to inspect afterwards.
struct FallbackCase {
    const char* key;
    int value;
    // A pointer to member lets one loop look at a different field for each case. It is applied to
    // the manager as z->*(c.field), where the brackets are needed so that c.field is evaluated
    // first.
    int ZembloManager::*field;
};

// Values the scenes do not know would leave a flow without a next scene; they run the default.
TEST_F(ZembloManagerTest, VariantsOutsideTheirSetsRunTheDefault) {
    // Each value lies outside the set its key accepts, on either side: expertise is tried with 2
    // and with -1. The expected result is 0 throughout, which is also the read default of all five
    // keys. The first element names its type so that the compiler can deduce the list, and the
    // rest follow it.
    for (FallbackCase c : {FallbackCase{"expertise", 2, &ZembloManager::expertiseAB},
                           {"expertise", -1, &ZembloManager::expertiseAB},
                           {"level_order", 4, &ZembloManager::levelOrderAB},
                           {"stage_type", 7, &ZembloManager::purchaseAB},
                           {"level_end_interstitial", 3, &ZembloManager::level_end_interstitialAB},
                           {"level_car_drive", 2, &ZembloManager::level_car_drive}}) {
        // Assigning a whole new table removes the key of the previous case, so exactly one odd
        // value is present per pass.
        services.analytics->remote = {{c.key, c.value}};
        // Without this the last line read below could be a warning left over from an earlier pass.
        engine::Log::Clear();
        ZembloManager* z = MakeManager();
        // The key and value are added to the message because all cases share this line, and the
        // failure alone would not tell which one broke.
        EXPECT_EQ(z->*(c.field), 0) << c.key << "=" << c.value;
        // The fallback is not silent. The newest log line must be a warning, not an error, as the
        // run goes on with a usable value. back() needs at least one line, which the warning
        // itself supplies.
        EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning) << c.key;
        // The manager was marked to survive scene loads, so it has to be destroyed by hand. The
        // step after it lets the engine finish the removal before the next pass creates another
        // manager.
        engine::GameObject::Destroy(z->gameObject());
        harness.Step();
    }
}

// A claim delay beyond any wait would leave the claim panel without its decline button for ever.
TEST_F(ZembloManagerTest, TheClaimDelayIsKeptWithinWhatAScreenCanWait) {
    // A remote delay, the delay the manager should keep, and whether the change has to be logged.
    // Unlike the variants above, a delay out of range goes to the nearest bound and not back to
    // its default: 16 becomes 15, not 0.
    struct DelayCase {
        int remote, kept;
        bool warned;
    };
    // The cases sit on and around both bounds. 0 and 15 are allowed and pass without a warning, 16
    // is the first value cut to 15, the largest 32-bit integer ends at 15 as well, and -5 is
    // raised to 0.
    for (DelayCase c : {DelayCase{3, 3, false},
                        {0, 0, false},
                        {15, 15, false},
                        {16, 15, true},
                        {2147483647, 15, true},
                        {-5, 0, true}}) {
        services.analytics->remote = {{"normal_claim_delay", c.remote}};
        // The count below has to cover this pass alone, so the log starts empty.
        engine::Log::Clear();
        ZembloManager* z = MakeManager();
        EXPECT_EQ(z->claimDelay, c.kept) << c.remote;
        // Looks for the exact message, built from the case. For 16 it must read "Remote value
        // normal_claim_delay=16 is outside 0..15; using 15" and appear once. For 3 the same
        // pattern, with 3 in both places, must not appear at all.
        EXPECT_EQ(engine::Log::Count("Remote value normal_claim_delay=" + std::to_string(c.remote) +
                                     " is outside 0..15; using " + std::to_string(c.kept)),
                  c.warned ? 1 : 0)
            << c.remote;
        // As in the fallback test, the old manager is removed and a frame is run before the next
        // delay is tried.
        engine::GameObject::Destroy(z->gameObject());
        harness.Step();
    }
}

// The two events read the same stored number at different moments. The start event adds one to it
// and the completion event does not, because the level end has raised it in between. With 6
// stored, the start sends 6 + 1 = 7. The number then becomes 7 and the completion sends 7. Moving
// the place where the level is counted would break this match.
TEST_F(ZembloManagerTest, LevelStartAndCompletionOfOneLevelCarryTheSameNumber) {
    ZembloManager* z = Quiet();
    // Set after the manager was created, to show that the level is read from data when the event
    // is sent and not remembered from the start.
    data.level = 6;
    z->SendPlayerStartsPlayLevel("Normal");
    data.level = 7;  // the level end counts the level
    z->SendPlayerCompletesLevel("Normal");
    const auto& records = services.analytics->Records();
    // Both records are indexed below, so the count is asserted first. It also shows that neither
    // call writes anything besides its own event.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Kind::LevelStarted);
    EXPECT_EQ(records[1].kind, Kind::LevelCompleted);
    EXPECT_EQ(records[0].level, 7);
    EXPECT_EQ(records[1].level, 7);
    // The level type travels as a text parameter. It is wrapped in std::string so that the
    // expected value holds the text alternative of the analytics value.
    EXPECT_EQ(records[0].params, (engine::AnalyticsParams{{"level_type", std::string("Normal")}}));
}

// The number of a stage within its level is kept by the StageManager, not by the telemetry
// manager. Each stage event receives the counter by reference, writes its current value and raises
// it by one. A level therefore begins at one because it brings a new StageManager.
TEST_F(ZembloManagerTest, TheStageCounterRunsOneTwoThreeAndStartsAgainInTheNextLevel) {
    ZembloManager* z = Quiet();
    // Created with no stages in it, as the test needs nothing but its counter.
    auto* stages = engine::GameObject::Create("STAGES")->AddComponent<StageManager>();
    z->SendPlayerCompleteStagePercent("Paint", stages->zembloStageCounter);
    z->SendPlayerCompleteStagePercent("Grind", stages->zembloStageCounter);
    // Finishing a stage and tapping on to the next one share a single count: this tap follows two
    // finished stages and is sent as number 3.
    z->SendPlayerTapsNextStageBtn("Hammer", stages->zembloStageCounter);

    const auto& records = services.analytics->Records();
    ASSERT_EQ(records.size(), 3u);
    const char* names[] = {"stage_finished_completely", "stage_finished_completely", "next_stage_tapped"};
    const char* stageNames[] = {"Paint", "Grind", "Hammer"};
    // Names, levels and parameters are compared for i = 0, 1, 2, so the expected current_stage is
    // i + 1, giving 1, 2 and 3. The key order, current_stage before stage_name, is part of the
    // comparison.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].name, names[i]);
        // The stored level is 4, and stage events belong to the level being played, which is one
        // further.
        EXPECT_EQ(records[i].level, 5);
        EXPECT_EQ(records[i].params, (engine::AnalyticsParams{{"current_stage", int32_t{i + 1}},
                                                              {"stage_name", std::string(stageNames[i])}}));
    }
    // The counter stands one past the last number sent, ready for the next event.
    EXPECT_EQ(stages->zembloStageCounter, 4);

    // The old scene goes and its stage runner with it, so stages is not used from here on. The
    // manager behind z was kept out of scene unloading and stays usable.
    harness.Load("Level 6");
    auto* next = engine::GameObject::Create("STAGES")->AddComponent<StageManager>();
    // Anything recorded while the scene changed is dropped before the event under test is sent.
    services.analytics->Clear();
    z->SendPlayerCompleteStagePercent("Wash", next->zembloStageCounter);
    // Param gives a pointer to the value, which is dereferenced to compare type and number
    // together. An int32_t one is expected, so the same number held as a real would not match.
    EXPECT_EQ(*Last().Param("current_stage"), AnalyticsValue(int32_t{1}));
}

// One money operation and the transaction it should leave. The source names the operation on the
// record and also labels a failing case. Two sources, buy_car and sell_car, come twice because
// their second use tries extreme numbers.
struct TransactionCase {
    const char* source;
    // A callable instead of a member pointer, since the operations take different arguments.
    std::function<void(ZembloManager&)> send;
    int32_t level;
    // Signed: positive for money that comes in, negative for money that goes out. Callers pass
    // prices as positive numbers and the manager turns the sign.
    int64_t amount;
    int64_t balance;
};

// Covers each money operation with its level, sign and balance. Claiming the level reward and
// selling the car still belong to the finished level and send 4, while the purchases, the garages
// and the drive rewards send 5. Operations without a balance argument report the stored money as
// it stands: a shop upgrade for 100 carries -100 and 2500, not 2400.
TEST_F(ZembloManagerTest, TransactionsCarryTheirSourceLevelSignedAmountAndBalance) {
    ZembloManager* z = Quiet();
    // Larger than a 32-bit integer can hold, so a balance squeezed through an int on its way would
    // come out wrong.
    const uint64_t big = 20'000'000'000ull;
    // The last two entries test the edges of the number types. The lowest 32-bit price has no
    // positive 32-bit counterpart, so it must be widened before its sign is turned, giving
    // 2147483648. The highest unsigned 64-bit balance does not fit the signed field and is held at
    // INT64_MAX. The blank at the end of "garage_customise " is part of the expected source.
    std::vector<TransactionCase> cases = {
        {"level_completed_claimx3", [](ZembloManager& m) { m.SendTapsClaimButton(3000, 9000); }, 4, 3000,
         9000},
        {"sell_car", [](ZembloManager& m) { m.SendEarnsMoneyTapping(1000, 3500); }, 4, 1000, 3500},
        {"buy_car", [big](ZembloManager& m) { m.SendSpendsMoneyBuyCar(850, big); }, 5, -850, 20'000'000'000},
        {"shop_upgrade", [](ZembloManager& m) { m.SendPlayerSpendsMoney(100); }, 5, -100, 2500},
        {"garage_customise ", [](ZembloManager& m) { m.SendPlayerSpendMoneyGarage(60, 2440); }, 5, -60, 2440},
        {"garage_get_money", [](ZembloManager& m) { m.SendPlayerTappingRwMoney(850, 3350); }, 5, 850, 3350},
        {"shop_get_money", [](ZembloManager& m) { m.SendEarnsMoneyRwBtn(850, 3350); }, 5, 850, 3350},
        {"personal_garage_customise", [](ZembloManager& m) { m.SendPersonalGarageCustomizeMoney(40, 700); },
         5, -40, 700},
        {"personal_garage_get_money", [](ZembloManager& m) { m.SendPersonalGarageRwMoney(90, 790); }, 5, 90,
         790},
        {"drive_normal_claim", [](ZembloManager& m) { m.SendDriveEarnMoney(120); }, 5, 120, 2500},
        {"drive_claimx3_claim", [](ZembloManager& m) { m.SendDriveClaimEarnMoney(360); }, 5, 360, 2500},
        {"personal_garage_car_buy", [](ZembloManager& m) { m.SendBuyPersonalGarageCar(5000, -2500); }, 5,
         -5000, -2500},
        {"buy_car", [](ZembloManager& m) { m.SendSpendsMoneyBuyCar(INT32_MIN, 0); }, 5, 2147483648, 0},
        {"sell_car", [](ZembloManager& m) { m.SendEarnsMoneyTapping(1, UINT64_MAX); }, 4, 1, INT64_MAX},
    };
    for (const TransactionCase& c : cases) {
        // Leaves the list empty before each send, so the record checked below is certain to come
        // from this operation.
        services.analytics->Clear();
        c.send(*z);
        // One call gives one record, neither none nor two. Last() can be used after this check.
        ASSERT_EQ(services.analytics->Records().size(), 1u) << c.source;
        const AnalyticsRecord& r = Last();
        EXPECT_EQ(r.kind, Kind::Transaction) << c.source;
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.currency, "money") << c.source;
        EXPECT_EQ(r.level, c.level) << c.source;
        EXPECT_EQ(r.amount, c.amount) << c.source;
        // The balance is either the caller's figure or, where no figure was passed, the 2500 in
        // data. It may be negative: buying a personal garage car is checked with -2500.
        EXPECT_EQ(r.balance, c.balance) << c.source;
    }
}

// Compares names, order, types and values of the parameters for a selection of events. Types
// matter because the same idea is sent in different forms: an offer's price goes as text and its
// order as an integer, while the money total goes as a real.
TEST_F(ZembloManagerTest, ParametersKeepTheirOrderAndTypes) {
    ZembloManager* z = Quiet();
    // Makes the spendable total easy to recognise. The upgrade events report stored money less
    // this price, 2500 - 1000 = 1500.0, and the price of the upgrade itself (100) is not taken
    // off.
    data.carInfo.carBuyPrice = 1000;
    struct Case {
        std::function<void(ZembloManager&)> send;
        const char* name;
        int32_t level;
        // A list of key and value pairs, not a map, so a changed order counts as a difference.
        // Each value keeps its type: int32_t{2}, 2.0 and the text "2" are three different values.
        engine::AnalyticsParams params;
    };
    // Some conversions are easy to miss. Secret cars are passed from zero and sent from one, so 2
    // becomes 3 and 0 becomes 1. The price of a personal car part is sent negative, 300 as -300,
    // while the price in car_money_customise stays positive. That same event sends its car id as a
    // real, 3.0, where the personal car events use an integer.
    std::vector<Case> cases = {
        {[](ZembloManager& m) { m.SendShownOffer(850, 1200, 2); },
         "offer_screen_shown",
         4,
         {{"car_price", std::string("850")},
          {"offer_amount", std::string("1200")},
          {"offer_order", int32_t{2}},
          {"totalMoneyAmount", 2500.0}}},
        {[](ZembloManager& m) { m.SendPlayerTapsBestOffer(850, 1500, 3); },
         "best_offer_tapped",
         4,
         {{"car_price", std::string("850")},
          {"offer_amount", std::string("1500")},
          {"offer_order", int32_t{3}},
          {"totalMoneyAmount", 2500.0}}},
        {[](ZembloManager& m) { m.SendPlayerTapsGetSecretCar(2); },
         "get_secretcar_tapped",
         4,
         {{"unlocked_car", int32_t{3}}}},
        {[](ZembloManager& m) { m.SendPlayerTapsLoseItSecretCar(0); },
         "get_secretcar_skipped",
         4,
         {{"unlocked_car", int32_t{1}}}},
        {[](ZembloManager& m) { m.SendUpgradeGrindMechanic(100, 1); },
         "grinder_upgrade",
         5,
         {{"upgrade_price", int32_t{100}},
          {"grinder_id", std::string("1")},
          {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendUpgradeDrillMechanic(100, 2); },
         "drill_upgrade",
         5,
         {{"upgrade_price", int32_t{100}}, {"drill_id", std::string("2")}, {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendUpgradeFomWashMechanic(100, 2); },
         "foam_washing_upgrade",
         5,
         {{"upgrade_price", int32_t{100}},
          {"foam_washing_id", std::string("2")},
          {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendShopRwUpgrade("Foam&Wash", 2); },
         "mechanic_rw_upgrade",
         5,
         {{"mechanic_type", std::string("Foam&Wash")}, {"mechanic_id", int32_t{2}}}},
        {[](ZembloManager& m) { m.SendPlayerCustomiseMoney(3, "exhaust", "2", 400, 1100); },
         "car_money_customise",
         5,
         {{"secret_car_id", 3.0},
          {"customise_type", std::string("exhaust")},
          {"customise_id", std::string("2")},
          {"customise_price", int32_t{400}},
          {"total_credit_amount", int32_t{1100}}}},
        {[](ZembloManager& m) { m.SendPersonalCarCustomize(1, 4, "rim", 300, 900); },
         "personalcar_money_customise",
         5,
         {{"personal_car_id", int32_t{1}},
          {"customise_id", int32_t{4}},
          {"customise_price", int32_t{-300}},
          {"customise_type", std::string("rim")},
          {"total_credit_amount", int32_t{900}}}},
        {[](ZembloManager& m) { m.SendPersonalGarageDriveButton(7); },
         "drive_button_tapped",
         5,
         {{"personal_car_id", int32_t{7}}}},
        {[](ZembloManager& m) { m.SendPersonalCarDriveInfo(1, 2, 3, 4, 5, 6, 7, 8); },
         "personal_drive_mode_starts",
         5,
         {{"personal_car_id", int32_t{1}},
          {"front_bumper_id", int32_t{2}},
          {"rear_bumper_id", int32_t{3}},
          {"rim_id", int32_t{4}},
          {"spoiler_id", int32_t{5}},
          {"exhaust_id", int32_t{6}},
          {"hood_ventilation_id", int32_t{7}},
          {"rocker_panel_id", int32_t{8}}}},
        {[](ZembloManager& m) { m.SendPersonalCarCustomizeRW(2, 5, "spoiler"); },
         "rw",
         5,
         {{"personal_car_id", int32_t{2}},
          {"customise_id", int32_t{5}},
          {"customise_type", std::string("spoiler")}}},
        {[](ZembloManager& m) { m.SendPlayerTapsClaim(); }, "claim_x3_tapped", 4, {}},
        {[](ZembloManager& m) { m.SendShopShowRW(); }, "rw_getmoney_ad_impression", 5, {}},
        {[](ZembloManager& m) { m.SendTapNormalClaim(); }, "drive_claim_x3_skipped", 5, {}},
    };
    // The offer, secret car and reward claim events expect level 4. The shop, garage, personal car
    // and drive events expect 5.
    for (const Case& c : cases) {
        services.analytics->Clear();
        c.send(*z);
        // The event name is the label here, and it goes with each check whose output would not
        // show it.
        ASSERT_EQ(services.analytics->Records().size(), 1u) << c.name;
        EXPECT_EQ(Last().kind, Kind::Custom) << c.name;
        EXPECT_EQ(Last().name, c.name);
        EXPECT_EQ(Last().level, c.level) << c.name;
        // A single comparison settles the number of parameters as well, so the events with an
        // empty list must send no parameters at all.
        EXPECT_EQ(Last().params, c.params) << c.name;
    }
}

// In a deficit the spendable balance is 0, as the hub shows it, not the wrapped unsigned number.
TEST_F(ZembloManagerTest, AnUpgradeInADeficitSendsNoSpendableBalance) {
    // Upgrades report what can still be spent, which is the stored money less the price of the
    // car. That difference is checked here where it would fall below zero.
    ZembloManager* z = Quiet();
    // Less than the car price set next: 200 - 850 would be -650.
    data.money = 200;
    data.carInfo.carBuyPrice = 850;
    z->SendUpgradePaintMechanic(100, 1);
    // The floor is a real zero, 0.0, of the same type as the 1500.0 of the other upgrade tests. An
    // integer 0 would not be equal to it.
    EXPECT_EQ(*Last().Param("total_credit_amount"), AnalyticsValue(0.0));
}

// Goes through the marketplace operations by member pointer and checks what they have in common: a
// custom record, the next level, a name starting with mpl_ and the expected number of parameters.
// The order of sending matters, because the checks later tell the groups apart by index.
TEST_F(ZembloManagerTest, EveryMarketplaceHandlerSendsItsOwnEventAtTheNextLevel) {
    ZembloManager* z = Quiet();
    using Plain = void (ZembloManager::*)();
    using WithInt = void (ZembloManager::*)(int);
    // The 44 operations without arguments. They are sent first and so fill records 0 to 43. A new
    // one added to this list also raises the two totals of 73 below.
    const Plain plain[] = {&ZembloManager::MpEnterClicked,
                           &ZembloManager::MpExitClicked,
                           &ZembloManager::MpBuyButtonClicked,
                           &ZembloManager::MpMpClick,
                           &ZembloManager::MpBuyButtonInfoClicked,
                           &ZembloManager::MpBuyButtonInfoBuyClicked,
                           &ZembloManager::MpBuyButtonInfoBuyYesClicked,
                           &ZembloManager::MpBuyButtonInfoBuyNoClicked,
                           &ZembloManager::MpBuyButtonInfoRateOkClicked,
                           &ZembloManager::MpBuyButtonInfoExitClicked,
                           &ZembloManager::MpBuyButtonGalleryClicked,
                           &ZembloManager::MpBuyButtonLeaderboardClicked,
                           &ZembloManager::MpBuyButtonLeaderboardMostClicked,
                           &ZembloManager::MpBuyButtonLeaderboardTopClicked,
                           &ZembloManager::MpBuyButtonProfileClicked,
                           &ZembloManager::MpBuyButtonProfileListedClicked,
                           &ZembloManager::MpBuyButtonProfileOwnedClicked,
                           &ZembloManager::MpBuyButtonProfileSoldClicked,
                           &ZembloManager::MpBuyButtonProfileNameClicked,
                           &ZembloManager::MpBuyButtonBuyGoldClicked,
                           &ZembloManager::MpGalleryClicked,
                           &ZembloManager::MpGalleryExitClicked,
                           &ZembloManager::MpModifyClicked,
                           &ZembloManager::MpModifyExitClicked,
                           &ZembloManager::MpSellClicked,
                           &ZembloManager::MpSellDescChangeClicked,
                           &ZembloManager::MpSellPriceChangeClicked,
                           &ZembloManager::MpSellSellClicked,
                           &ZembloManager::MpSellExitClicked,
                           &ZembloManager::MpSellStopClicked,
                           &ZembloManager::MpRotateClick,
                           &ZembloManager::MpCarColorTapClick,
                           &ZembloManager::MpWheelColorTapClick,
                           &ZembloManager::MpFrontBumperTapClick,
                           &ZembloManager::MpRearBumperTapClick,
                           &ZembloManager::MpSpoilerTapClick,
                           &ZembloManager::MpExhaustTapClick,
                           &ZembloManager::MpRimTapClick,
                           &ZembloManager::MpHoodTapClick,
                           &ZembloManager::MpCeilingTapClick,
                           &ZembloManager::MpFrontLightTapClick,
                           &ZembloManager::MpRearLightTapClick,
                           &ZembloManager::MpGlassColorTapClick,
                           &ZembloManager::MpNeonTapClick};
    // The 28 operations that take one integer, which fill records 44 to 71. Selecting a part and
    // buying it are separate operations with separate names.
    const WithInt withInt[] = {
        &ZembloManager::MpBuyButtonInfoRateClicked, &ZembloManager::MpGalleryBuyClicked,
        &ZembloManager::MpModifyCarColorClicked,    &ZembloManager::MpModifyWheelColorClicked,
        &ZembloManager::MpModifyFrontBumperClicked, &ZembloManager::MpModifyRearBumperClicked,
        &ZembloManager::MpModifySpoilerClicked,     &ZembloManager::MpModifyExhaustClicked,
        &ZembloManager::MpModifyRimClicked,         &ZembloManager::MpModifyHoodClicked,
        &ZembloManager::MpModifyCeilingClicked,     &ZembloManager::MpModifyFrontLightClicked,
        &ZembloManager::MpModifyRearLightClicked,   &ZembloManager::MpModifyGlassColorClicked,
        &ZembloManager::MpModifyNeonClicked,        &ZembloManager::MpModifyCarColorBought,
        &ZembloManager::MpModifyWheelColorBought,   &ZembloManager::MpModifyFrontBumperBought,
        &ZembloManager::MpModifyRearBumperBought,   &ZembloManager::MpModifySpoilerBought,
        &ZembloManager::MpModifyExhaustBought,      &ZembloManager::MpModifyRimBought,
        &ZembloManager::MpModifyHoodBought,         &ZembloManager::MpModifyCeilingBought,
        &ZembloManager::MpModifyFrontLightBought,   &ZembloManager::MpModifyRearLightBought,
        &ZembloManager::MpModifyGlassColorBought,   &ZembloManager::MpModifyNeonBought};
    for (Plain op : plain) (z->*op)();
    // The same number goes to all of them, so one expected value serves the whole group.
    for (WithInt op : withInt) (z->*op)(11);
    // Takes a text instead of an integer and so stands outside both lists. It is sent last, which
    // makes it record 72 and lets records.back() find it.
    z->MpBuyButtonPurchaseClicked("gold_500");

    const auto& records = services.analytics->Records();
    // 44 without arguments, 28 with an integer and 1 with a text make 73. An operation that sent
    // nothing or sent twice would move every later index, so the test stops here if the total is
    // off.
    ASSERT_EQ(records.size(), 73u);
    // Collects the names so that duplicates collapse. If two operations shared a name, the set
    // would end up smaller than the list.
    std::set<std::string> names;
    for (size_t i = 0; i < records.size(); ++i) {
        const AnalyticsRecord& r = records[i];
        EXPECT_EQ(r.kind, Kind::Custom);
        // The stored level is 4, so the whole marketplace reports the level after it.
        EXPECT_EQ(r.level, 5) << r.name;
        // rfind with a start position of 0 can match at the beginning alone, so a result of 0
        // means the name starts with mpl_.
        EXPECT_EQ(r.name.rfind("mpl_", 0), 0u) << r.name;
        names.insert(r.name);
        // Index 44 is where the operations with a parameter begin. The text operation at index 72
        // counts among them.
        size_t expectedParams = i < std::size(plain) ? 0 : 1;
        EXPECT_EQ(r.params.size(), expectedParams) << r.name;
        // Holds for indexes 44 to 71. It leaves out the last record, whose parameter is a text and
        // is compared by itself further down.
        if (i >= std::size(plain) && i < std::size(plain) + std::size(withInt)) {
            EXPECT_EQ(r.params[0].value, AnalyticsValue(int32_t{11})) << r.name;
        }
    }
    // Equal to the number of records, so no two operations share an event name.
    EXPECT_EQ(names.size(), 73u);
    // The spellings the dashboards know, odd ones included.
    for (const char* name : {"mpl_stopsell_clicked", "mpl_buybutton_leaderboard_mostpop_clicked",
                             "mpl_buybutton_profile_namechange_clicked", "mpl_frontlights_tapclick",
                             "mpl_rotateicon_clicked", "mpl_buygold_purchase_clicked"})
        EXPECT_EQ(names.count(name), 1u) << name;
    // Checks the key as well as the package text, which the loop above did not look at.
    EXPECT_EQ(records.back().params, (engine::AnalyticsParams{{"Package", std::string("gold_500")}}));
    // Starts a short second round, in which the two calls below are records 0 and 1.
    services.analytics->Clear();
    z->MpGalleryBuyClicked(4);
    z->MpModifyWheelColorClicked(2);
    // Buying from the gallery uses the key RateClick, the same one as rating a car. The name of
    // the operation does not suggest it, so it is fixed here.
    EXPECT_EQ(services.analytics->Records()[0].params[0].key, "RateClick");
    // The wheel colour is sent under a key that speaks of the rim, while its event name says
    // wheelcolor.
    EXPECT_EQ(services.analytics->Records()[1].params[0].key, "RimColorID");
}

// Every operation once, against the records it wrote before its events became a table: name, level,
// parameter order and types, byte for byte as the telemetry line has them.
TEST_F(ZembloManagerTest, EveryOperationWritesTheRecordTheDashboardsKnow) {
    // The opening record is cleared away, so the first case, which calls OnOpen by hand, is
    // checked on its own record and not on the one from the start.
    ZembloManager* z = Quiet();
    // Gives the upgrade events their total of 2500 - 1000 = 1500.0, whatever the upgrade costs.
    // The cases use prices from 100 to 170 and the total stays the same.
    data.carInfo.carBuyPrice = 1000;
    // Static, so the lambdas in the table can use it without a capture. The two stage operations
    // need a variable they can raise, not a plain number.
    static int stageCounter;
    // Set on every run of the test, because a static keeps its value when the test is repeated in
    // the same process.
    stageCounter = 1;
    struct Case {
        // Used as the label in failure messages. Several operations write the same event name,
        // such as drive_button_tapped or rw_getmoney_ad_impression, so the line alone would not
        // say which call went wrong.
        const char* operation;
        std::function<void(ZembloManager&)> send;
        // The complete telemetry line in JSON. The number format shows the type: 1500.0 is a real
        // and 1100 an integer. Raw string literals keep the quotes readable without escapes.
        const char* line;
    };
    // The order of the cases matters in one place: the finished stage is sent with counter 1 and
    // raises it, so the tapped stage that follows is expected with 2. The other cases do not
    // depend on each other. From the marketplace part on, most integer arguments differ, 11 to 38,
    // so a line also shows which call it came from.
    const Case cases[] = {
        {"OnOpen", [](ZembloManager& m) { m.OnOpen(); },
         R"({"kind":"transaction","currency":"money","level":4,"amount":0,"balance":2500,"source":"initial"})"},
        {"SendPlayerOpenApp", [](ZembloManager& m) { m.SendPlayerOpenApp(); },
         R"({"kind":"transaction","currency":"money","level":4,"amount":0,"balance":2500,"source":"initial"})"},
        {"SendTapsClaimButton", [](ZembloManager& m) { m.SendTapsClaimButton(3000, 9000); },
         R"({"kind":"transaction","currency":"money","level":4,"amount":3000,"balance":9000,"source":"level_completed_claimx3"})"},
        {"SendEarnsMoneyTapping", [](ZembloManager& m) { m.SendEarnsMoneyTapping(1000, 3500); },
         R"({"kind":"transaction","currency":"money","level":4,"amount":1000,"balance":3500,"source":"sell_car"})"},
        {"SendSpendsMoneyBuyCar", [](ZembloManager& m) { m.SendSpendsMoneyBuyCar(850, 1650); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":-850,"balance":1650,"source":"buy_car"})"},
        {"SendPlayerSpendsMoney", [](ZembloManager& m) { m.SendPlayerSpendsMoney(100); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":-100,"balance":2500,"source":"shop_upgrade"})"},
        {"SendPlayerSpendMoneyGarage", [](ZembloManager& m) { m.SendPlayerSpendMoneyGarage(60, 2440); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":-60,"balance":2440,"source":"garage_customise "})"},
        {"SendPlayerTappingRwMoney", [](ZembloManager& m) { m.SendPlayerTappingRwMoney(850, 3350); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":850,"balance":3350,"source":"garage_get_money"})"},
        {"SendEarnsMoneyRwBtn", [](ZembloManager& m) { m.SendEarnsMoneyRwBtn(700, 3200); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":700,"balance":3200,"source":"shop_get_money"})"},
        {"SendPersonalGarageCustomizeMoney",
         [](ZembloManager& m) { m.SendPersonalGarageCustomizeMoney(40, 700); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":-40,"balance":700,"source":"personal_garage_customise"})"},
        {"SendPersonalGarageRwMoney", [](ZembloManager& m) { m.SendPersonalGarageRwMoney(90, 790); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":90,"balance":790,"source":"personal_garage_get_money"})"},
        {"SendDriveEarnMoney", [](ZembloManager& m) { m.SendDriveEarnMoney(120); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":120,"balance":2500,"source":"drive_normal_claim"})"},
        {"SendDriveClaimEarnMoney", [](ZembloManager& m) { m.SendDriveClaimEarnMoney(360); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":360,"balance":2500,"source":"drive_claimx3_claim"})"},
        {"SendBuyPersonalGarageCar", [](ZembloManager& m) { m.SendBuyPersonalGarageCar(5000, -2500); },
         R"({"kind":"transaction","currency":"money","level":5,"amount":-5000,"balance":-2500,"source":"personal_garage_car_buy"})"},
        {"SendPlayerStartsPlayLevel", [](ZembloManager& m) { m.SendPlayerStartsPlayLevel("Normal"); },
         R"({"kind":"level_started","level":5,"params":[["level_type","Normal"]]})"},
        {"SendPlayerCompletesLevel", [](ZembloManager& m) { m.SendPlayerCompletesLevel("Secret"); },
         R"({"kind":"level_completed","level":4,"params":[["level_type","Secret"]]})"},
        {"SendPlayerCompleteStagePercent",
         [](ZembloManager& m) { m.SendPlayerCompleteStagePercent("Paint", stageCounter); },
         R"({"kind":"custom","name":"stage_finished_completely","level":5,"params":[["current_stage",1],["stage_name","Paint"]]})"},
        {"SendPlayerTapsNextStageBtn",
         [](ZembloManager& m) { m.SendPlayerTapsNextStageBtn("Hammer", stageCounter); },
         R"({"kind":"custom","name":"next_stage_tapped","level":5,"params":[["current_stage",2],["stage_name","Hammer"]]})"},
        {"SendShownOffer", [](ZembloManager& m) { m.SendShownOffer(850, 1200, 1); },
         R"({"kind":"custom","name":"offer_screen_shown","level":4,"params":[["car_price","850"],["offer_amount","1200"],["offer_order",1],["totalMoneyAmount",2500.0]]})"},
        {"SendPlayerTapsNextOffer", [](ZembloManager& m) { m.SendPlayerTapsNextOffer(860, 1300, 2); },
         R"({"kind":"custom","name":"next_offer_tapped","level":4,"params":[["car_price","860"],["offer_amount","1300"],["offer_order",2],["totalMoneyAmount",2500.0]]})"},
        {"SendPlayerTapsBestOffer", [](ZembloManager& m) { m.SendPlayerTapsBestOffer(870, 1500, 3); },
         R"({"kind":"custom","name":"best_offer_tapped","level":4,"params":[["car_price","870"],["offer_amount","1500"],["offer_order",3],["totalMoneyAmount",2500.0]]})"},
        {"SendPlayerTapsGetSecretCar", [](ZembloManager& m) { m.SendPlayerTapsGetSecretCar(2); },
         R"({"kind":"custom","name":"get_secretcar_tapped","level":4,"params":[["unlocked_car",3]]})"},
        {"SendPlayerTapsLoseItSecretCar", [](ZembloManager& m) { m.SendPlayerTapsLoseItSecretCar(0); },
         R"({"kind":"custom","name":"get_secretcar_skipped","level":4,"params":[["unlocked_car",1]]})"},
        {"SendUpgradeGrindMechanic", [](ZembloManager& m) { m.SendUpgradeGrindMechanic(100, 1); },
         R"({"kind":"custom","name":"grinder_upgrade","level":5,"params":[["upgrade_price",100],["grinder_id","1"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradePaintMechanic", [](ZembloManager& m) { m.SendUpgradePaintMechanic(110, 2); },
         R"({"kind":"custom","name":"paint_upgrade","level":5,"params":[["upgrade_price",110],["paint_id","2"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeHammerMechanic", [](ZembloManager& m) { m.SendUpgradeHammerMechanic(120, 3); },
         R"({"kind":"custom","name":"hammer_upgrade","level":5,"params":[["upgrade_price",120],["hammer_id","3"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeDrillMechanic", [](ZembloManager& m) { m.SendUpgradeDrillMechanic(130, 4); },
         R"({"kind":"custom","name":"drill_upgrade","level":5,"params":[["upgrade_price",130],["drill_id","4"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeLaserMechanic", [](ZembloManager& m) { m.SendUpgradeLaserMechanic(140, 5); },
         R"({"kind":"custom","name":"laser_upgrade","level":5,"params":[["upgrade_price",140],["laser_id","5"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeSpatulaMechanic", [](ZembloManager& m) { m.SendUpgradeSpatulaMechanic(150, 6); },
         R"({"kind":"custom","name":"spatula_upgrade","level":5,"params":[["upgrade_price",150],["spatula_id","6"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeFomWashMechanic", [](ZembloManager& m) { m.SendUpgradeFomWashMechanic(160, 7); },
         R"({"kind":"custom","name":"foam_washing_upgrade","level":5,"params":[["upgrade_price",160],["foam_washing_id","7"],["total_credit_amount",1500.0]]})"},
        {"SendUpgradeCrowbarMechanic", [](ZembloManager& m) { m.SendUpgradeCrowbarMechanic(170, 8); },
         R"({"kind":"custom","name":"crowbar_upgrade","level":5,"params":[["upgrade_price",170],["crowbar_id","8"],["total_credit_amount",1500.0]]})"},
        {"SendShopRwUpgrade", [](ZembloManager& m) { m.SendShopRwUpgrade("Foam&Wash", 2); },
         R"({"kind":"custom","name":"mechanic_rw_upgrade","level":5,"params":[["mechanic_type","Foam&Wash"],["mechanic_id",2]]})"},
        {"SendPlayerTapsDriveBtn", [](ZembloManager& m) { m.SendPlayerTapsDriveBtn(3); },
         R"({"kind":"custom","name":"drive_button_tapped","level":5,"params":[["secret_car_id",3]]})"},
        {"SendPersonalGarageDriveButton", [](ZembloManager& m) { m.SendPersonalGarageDriveButton(7); },
         R"({"kind":"custom","name":"drive_button_tapped","level":5,"params":[["personal_car_id",7]]})"},
        {"SendPlayerCustomiseMoney",
         [](ZembloManager& m) { m.SendPlayerCustomiseMoney(3, "exhaust", "2", 400, 1100); },
         R"({"kind":"custom","name":"car_money_customise","level":5,"params":[["secret_car_id",3.0],["customise_type","exhaust"],["customise_id","2"],["customise_price",400],["total_credit_amount",1100]]})"},
        {"SendPlayerCustomiseReward", [](ZembloManager& m) { m.SendPlayerCustomiseReward(4, "rim", 5); },
         R"({"kind":"custom","name":"car_rw_customise","level":5,"params":[["secret_car_id",4],["customise_type","rim"],["customise_id",5]]})"},
        {"SendPersonalCarDriveInfo",
         [](ZembloManager& m) { m.SendPersonalCarDriveInfo(1, 2, 3, 4, 5, 6, 7, 8); },
         R"({"kind":"custom","name":"personal_drive_mode_starts","level":5,"params":[["personal_car_id",1],["front_bumper_id",2],["rear_bumper_id",3],["rim_id",4],["spoiler_id",5],["exhaust_id",6],["hood_ventilation_id",7],["rocker_panel_id",8]]})"},
        {"SendPersonalCarBuy", [](ZembloManager& m) { m.SendPersonalCarBuy(6); },
         R"({"kind":"custom","name":"buy_personalcar_button_tapped","level":5,"params":[["personal_car_id",6]]})"},
        {"SendPersonalCarCustomize",
         [](ZembloManager& m) { m.SendPersonalCarCustomize(1, 4, "rim", 300, 900); },
         R"({"kind":"custom","name":"personalcar_money_customise","level":5,"params":[["personal_car_id",1],["customise_id",4],["customise_price",-300],["customise_type","rim"],["total_credit_amount",900]]})"},
        {"SendPersonalCarCustomizeRW",
         [](ZembloManager& m) { m.SendPersonalCarCustomizeRW(2, 5, "spoiler"); },
         R"({"kind":"custom","name":"rw","level":5,"params":[["personal_car_id",2],["customise_id",5],["customise_type","spoiler"]]})"},
        {"SendPlayerTapsGarageBtn", [](ZembloManager& m) { m.SendPlayerTapsGarageBtn(); },
         R"({"kind":"custom","name":"garage_button_tapped","level":5,"params":[]})"},
        {"SendPlayerTapsClaim", [](ZembloManager& m) { m.SendPlayerTapsClaim(); },
         R"({"kind":"custom","name":"claim_x3_tapped","level":4,"params":[]})"},
        {"SendPlayerSkipClaimOffer", [](ZembloManager& m) { m.SendPlayerSkipClaimOffer(); },
         R"({"kind":"custom","name":"claim_x3_skipped","level":4,"params":[]})"},
        {"SendInterstitialImpression", [](ZembloManager& m) { m.SendInterstitialImpression(); },
         R"({"kind":"custom","name":"interstitial_ad_impression","level":4,"params":[]})"},
        {"SendClaimRewardImpression", [](ZembloManager& m) { m.SendClaimRewardImpression(); },
         R"({"kind":"custom","name":"rw_claimx3_ad_impression","level":4,"params":[]})"},
        {"SendBestOfferPickImpression", [](ZembloManager& m) { m.SendBestOfferPickImpression(); },
         R"({"kind":"custom","name":"rw_bestoffer_ad_impression","level":4,"params":[]})"},
        {"SendSecretCarImpression", [](ZembloManager& m) { m.SendSecretCarImpression(); },
         R"({"kind":"custom","name":"rw_secretcar_ad_impression","level":4,"params":[]})"},
        {"SendTapsBannerAd", [](ZembloManager& m) { m.SendTapsBannerAd(); },
         R"({"kind":"custom","name":"banner_ad_tapped","level":4,"params":[]})"},
        {"SendTapsInterstitialAd", [](ZembloManager& m) { m.SendTapsInterstitialAd(); },
         R"({"kind":"custom","name":"interstitial_ad_tapped","level":4,"params":[]})"},
        {"SendTapsRewardedAd", [](ZembloManager& m) { m.SendTapsRewardedAd(); },
         R"({"kind":"custom","name":"rewarded_ad_tapped","level":4,"params":[]})"},
        {"SendShopTap", [](ZembloManager& m) { m.SendShopTap(); },
         R"({"kind":"custom","name":"shop_button_tapped","level":5,"params":[]})"},
        {"SendShopUpgradeRwImpression", [](ZembloManager& m) { m.SendShopUpgradeRwImpression(); },
         R"({"kind":"custom","name":"rw_shopupgrade_ad_impression","level":5,"params":[]})"},
        {"SendTapsGetMoneyRwShop", [](ZembloManager& m) { m.SendTapsGetMoneyRwShop(); },
         R"({"kind":"custom","name":"getmoney_shop_tapped","level":5,"params":[]})"},
        {"SendTapsGetMoneyRwGarage", [](ZembloManager& m) { m.SendTapsGetMoneyRwGarage(); },
         R"({"kind":"custom","name":"getmoney_garage_tapped","level":5,"params":[]})"},
        {"SendGarageCustomizationRwImpression",
         [](ZembloManager& m) { m.SendGarageCustomizationRwImpression(); },
         R"({"kind":"custom","name":"rw_garage_customization_ad_impression","level":5,"params":[]})"},
        {"SendGarageCarDriveRwImpression", [](ZembloManager& m) { m.SendGarageCarDriveRwImpression(); },
         R"({"kind":"custom","name":"rw_car_drive_ad_impression","level":5,"params":[]})"},
        {"SendGetMoneyRwImpression", [](ZembloManager& m) { m.SendGetMoneyRwImpression(); },
         R"({"kind":"custom","name":"rw_getmoney_ad_impression","level":5,"params":[]})"},
        {"SendTapPersonalGarage", [](ZembloManager& m) { m.SendTapPersonalGarage(); },
         R"({"kind":"custom","name":"personal_garage_button_tapped","level":5,"params":[]})"},
        {"SendPersonalGarageRwTap", [](ZembloManager& m) { m.SendPersonalGarageRwTap(); },
         R"({"kind":"custom","name":"getmoney_personalgarage_tapped","level":5,"params":[]})"},
        {"SendTapClaim", [](ZembloManager& m) { m.SendTapClaim(); },
         R"({"kind":"custom","name":"drive_claim_x3_tapped","level":5,"params":[]})"},
        {"SendTapNormalClaim", [](ZembloManager& m) { m.SendTapNormalClaim(); },
         R"({"kind":"custom","name":"drive_claim_x3_skipped","level":5,"params":[]})"},
        {"SendPersonalCarCustomizeShowRW", [](ZembloManager& m) { m.SendPersonalCarCustomizeShowRW(); },
         R"({"kind":"custom","name":"rw_personalgarage_customization_ad_impression","level":5,"params":[]})"},
        {"SendShopShowRW", [](ZembloManager& m) { m.SendShopShowRW(); },
         R"({"kind":"custom","name":"rw_getmoney_ad_impression","level":5,"params":[]})"},
        {"SendDriveClaimShowRW", [](ZembloManager& m) { m.SendDriveClaimShowRW(); },
         R"({"kind":"custom","name":"rw_drive_claimx3_ad_impression","level":5,"params":[]})"},
        {"MpEnterClicked", [](ZembloManager& m) { m.MpEnterClicked(); },
         R"({"kind":"custom","name":"mpl_enter_clicked","level":5,"params":[]})"},
        {"MpExitClicked", [](ZembloManager& m) { m.MpExitClicked(); },
         R"({"kind":"custom","name":"mpl_exit_clicked","level":5,"params":[]})"},
        {"MpBuyButtonClicked", [](ZembloManager& m) { m.MpBuyButtonClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_clicked","level":5,"params":[]})"},
        {"MpMpClick", [](ZembloManager& m) { m.MpMpClick(); },
         R"({"kind":"custom","name":"mpl_mp_click","level":5,"params":[]})"},
        {"MpBuyButtonInfoClicked", [](ZembloManager& m) { m.MpBuyButtonInfoClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_clicked","level":5,"params":[]})"},
        {"MpBuyButtonInfoBuyClicked", [](ZembloManager& m) { m.MpBuyButtonInfoBuyClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_buy_clicked","level":5,"params":[]})"},
        {"MpBuyButtonInfoBuyYesClicked", [](ZembloManager& m) { m.MpBuyButtonInfoBuyYesClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_buy_yes_clicked","level":5,"params":[]})"},
        {"MpBuyButtonInfoBuyNoClicked", [](ZembloManager& m) { m.MpBuyButtonInfoBuyNoClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_buy_no_clicked","level":5,"params":[]})"},
        {"MpBuyButtonInfoRateClicked", [](ZembloManager& m) { m.MpBuyButtonInfoRateClicked(11); },
         R"({"kind":"custom","name":"mpl_buybutton_info_rate_clicked","level":5,"params":[["RateClick",11]]})"},
        {"MpBuyButtonInfoRateOkClicked", [](ZembloManager& m) { m.MpBuyButtonInfoRateOkClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_rate_ok_clicked","level":5,"params":[]})"},
        {"MpBuyButtonInfoExitClicked", [](ZembloManager& m) { m.MpBuyButtonInfoExitClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_info_exit_clicked","level":5,"params":[]})"},
        {"MpBuyButtonGalleryClicked", [](ZembloManager& m) { m.MpBuyButtonGalleryClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_gallery_clicked","level":5,"params":[]})"},
        {"MpBuyButtonLeaderboardClicked", [](ZembloManager& m) { m.MpBuyButtonLeaderboardClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_leaderboard_clicked","level":5,"params":[]})"},
        {"MpBuyButtonLeaderboardMostClicked", [](ZembloManager& m) { m.MpBuyButtonLeaderboardMostClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_leaderboard_mostpop_clicked","level":5,"params":[]})"},
        {"MpBuyButtonLeaderboardTopClicked", [](ZembloManager& m) { m.MpBuyButtonLeaderboardTopClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_leaderboard_toprated_clicked","level":5,"params":[]})"},
        {"MpBuyButtonProfileClicked", [](ZembloManager& m) { m.MpBuyButtonProfileClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_profile_clicked","level":5,"params":[]})"},
        {"MpBuyButtonProfileListedClicked", [](ZembloManager& m) { m.MpBuyButtonProfileListedClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_profile_listed_clicked","level":5,"params":[]})"},
        {"MpBuyButtonProfileOwnedClicked", [](ZembloManager& m) { m.MpBuyButtonProfileOwnedClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_profile_owned_clicked","level":5,"params":[]})"},
        {"MpBuyButtonProfileSoldClicked", [](ZembloManager& m) { m.MpBuyButtonProfileSoldClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_profile_sold_clicked","level":5,"params":[]})"},
        {"MpBuyButtonProfileNameClicked", [](ZembloManager& m) { m.MpBuyButtonProfileNameClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_profile_namechange_clicked","level":5,"params":[]})"},
        {"MpBuyButtonBuyGoldClicked", [](ZembloManager& m) { m.MpBuyButtonBuyGoldClicked(); },
         R"({"kind":"custom","name":"mpl_buybutton_buygold_clicked","level":5,"params":[]})"},
        {"MpBuyButtonPurchaseClicked", [](ZembloManager& m) { m.MpBuyButtonPurchaseClicked("gold_500"); },
         R"({"kind":"custom","name":"mpl_buygold_purchase_clicked","level":5,"params":[["Package","gold_500"]]})"},
        {"MpGalleryClicked", [](ZembloManager& m) { m.MpGalleryClicked(); },
         R"({"kind":"custom","name":"mpl_gallery_clicked","level":5,"params":[]})"},
        {"MpGalleryExitClicked", [](ZembloManager& m) { m.MpGalleryExitClicked(); },
         R"({"kind":"custom","name":"mpl_gallery_exit_clicked","level":5,"params":[]})"},
        {"MpGalleryBuyClicked", [](ZembloManager& m) { m.MpGalleryBuyClicked(12); },
         R"({"kind":"custom","name":"mpl_gallery_buy_clicked","level":5,"params":[["RateClick",12]]})"},
        {"MpModifyClicked", [](ZembloManager& m) { m.MpModifyClicked(); },
         R"({"kind":"custom","name":"mpl_modify_clicked","level":5,"params":[]})"},
        {"MpModifyExitClicked", [](ZembloManager& m) { m.MpModifyExitClicked(); },
         R"({"kind":"custom","name":"mpl_modify_exit_clicked","level":5,"params":[]})"},
        {"MpModifyCarColorClicked", [](ZembloManager& m) { m.MpModifyCarColorClicked(13); },
         R"({"kind":"custom","name":"mpl_modify_carcolor_clicked","level":5,"params":[["CarColorID",13]]})"},
        {"MpModifyWheelColorClicked", [](ZembloManager& m) { m.MpModifyWheelColorClicked(14); },
         R"({"kind":"custom","name":"mpl_modify_wheelcolor_clicked","level":5,"params":[["RimColorID",14]]})"},
        {"MpModifyFrontBumperClicked", [](ZembloManager& m) { m.MpModifyFrontBumperClicked(15); },
         R"({"kind":"custom","name":"mpl_modify_frontbumper_clicked","level":5,"params":[["FrontBumperID",15]]})"},
        {"MpModifyRearBumperClicked", [](ZembloManager& m) { m.MpModifyRearBumperClicked(16); },
         R"({"kind":"custom","name":"mpl_modify_rearbumper_clicked","level":5,"params":[["RearBumperID",16]]})"},
        {"MpModifySpoilerClicked", [](ZembloManager& m) { m.MpModifySpoilerClicked(17); },
         R"({"kind":"custom","name":"mpl_modify_spoiler_clicked","level":5,"params":[["SpoilerID",17]]})"},
        {"MpModifyExhaustClicked", [](ZembloManager& m) { m.MpModifyExhaustClicked(18); },
         R"({"kind":"custom","name":"mpl_modify_exhaust_clicked","level":5,"params":[["ExhaustID",18]]})"},
        {"MpModifyRimClicked", [](ZembloManager& m) { m.MpModifyRimClicked(19); },
         R"({"kind":"custom","name":"mpl_modify_rim_clicked","level":5,"params":[["RimID",19]]})"},
        {"MpModifyHoodClicked", [](ZembloManager& m) { m.MpModifyHoodClicked(20); },
         R"({"kind":"custom","name":"mpl_modify_hood_clicked","level":5,"params":[["HoodID",20]]})"},
        {"MpModifyCeilingClicked", [](ZembloManager& m) { m.MpModifyCeilingClicked(21); },
         R"({"kind":"custom","name":"mpl_modify_ceiling_clicked","level":5,"params":[["CeilingID",21]]})"},
        {"MpModifyFrontLightClicked", [](ZembloManager& m) { m.MpModifyFrontLightClicked(22); },
         R"({"kind":"custom","name":"mpl_modify_frontlight_clicked","level":5,"params":[["FrontLightID",22]]})"},
        {"MpModifyRearLightClicked", [](ZembloManager& m) { m.MpModifyRearLightClicked(23); },
         R"({"kind":"custom","name":"mpl_modify_rearlight_clicked","level":5,"params":[["RearLightID",23]]})"},
        {"MpModifyGlassColorClicked", [](ZembloManager& m) { m.MpModifyGlassColorClicked(24); },
         R"({"kind":"custom","name":"mpl_modify_glasscolor_clicked","level":5,"params":[["GlassColorID",24]]})"},
        {"MpModifyNeonClicked", [](ZembloManager& m) { m.MpModifyNeonClicked(25); },
         R"({"kind":"custom","name":"mpl_modify_neon_clicked","level":5,"params":[["NeonID",25]]})"},
        {"MpModifyCarColorBought", [](ZembloManager& m) { m.MpModifyCarColorBought(26); },
         R"({"kind":"custom","name":"mpl_modify_carcolor_bought","level":5,"params":[["CarColorUnlock",26]]})"},
        {"MpModifyWheelColorBought", [](ZembloManager& m) { m.MpModifyWheelColorBought(27); },
         R"({"kind":"custom","name":"mpl_modify_wheelcolor_bought","level":5,"params":[["WheelColorUnlock",27]]})"},
        {"MpModifyFrontBumperBought", [](ZembloManager& m) { m.MpModifyFrontBumperBought(28); },
         R"({"kind":"custom","name":"mpl_modify_frontbumper_bought","level":5,"params":[["FrontBumperUnlock",28]]})"},
        {"MpModifyRearBumperBought", [](ZembloManager& m) { m.MpModifyRearBumperBought(29); },
         R"({"kind":"custom","name":"mpl_modify_rearbumper_bought","level":5,"params":[["RearBumperUnlock",29]]})"},
        {"MpModifySpoilerBought", [](ZembloManager& m) { m.MpModifySpoilerBought(30); },
         R"({"kind":"custom","name":"mpl_modify_spoiler_bought","level":5,"params":[["SpoilerUnlock",30]]})"},
        {"MpModifyExhaustBought", [](ZembloManager& m) { m.MpModifyExhaustBought(31); },
         R"({"kind":"custom","name":"mpl_modify_exhaust_bought","level":5,"params":[["ExhaustUnlock",31]]})"},
        {"MpModifyRimBought", [](ZembloManager& m) { m.MpModifyRimBought(32); },
         R"({"kind":"custom","name":"mpl_modify_rim_bought","level":5,"params":[["RimUnlock",32]]})"},
        {"MpModifyHoodBought", [](ZembloManager& m) { m.MpModifyHoodBought(33); },
         R"({"kind":"custom","name":"mpl_modify_hood_bought","level":5,"params":[["HoodUnlock",33]]})"},
        {"MpModifyCeilingBought", [](ZembloManager& m) { m.MpModifyCeilingBought(34); },
         R"({"kind":"custom","name":"mpl_modify_ceiling_bought","level":5,"params":[["CeilingUnlock",34]]})"},
        {"MpModifyFrontLightBought", [](ZembloManager& m) { m.MpModifyFrontLightBought(35); },
         R"({"kind":"custom","name":"mpl_modify_frontlight_bought","level":5,"params":[["FrontLightUnlock",35]]})"},
        {"MpModifyRearLightBought", [](ZembloManager& m) { m.MpModifyRearLightBought(36); },
         R"({"kind":"custom","name":"mpl_modify_rearlight_bought","level":5,"params":[["RearLightUnlock",36]]})"},
        {"MpModifyGlassColorBought", [](ZembloManager& m) { m.MpModifyGlassColorBought(37); },
         R"({"kind":"custom","name":"mpl_modify_glasscolor_bought","level":5,"params":[["GlassColorUnlock",37]]})"},
        {"MpModifyNeonBought", [](ZembloManager& m) { m.MpModifyNeonBought(38); },
         R"({"kind":"custom","name":"mpl_modify_neon_bought","level":5,"params":[["NeonUnlock",38]]})"},
        {"MpSellClicked", [](ZembloManager& m) { m.MpSellClicked(); },
         R"({"kind":"custom","name":"mpl_sell_clicked","level":5,"params":[]})"},
        {"MpSellDescChangeClicked", [](ZembloManager& m) { m.MpSellDescChangeClicked(); },
         R"({"kind":"custom","name":"mpl_sell_descchange_clicked","level":5,"params":[]})"},
        {"MpSellPriceChangeClicked", [](ZembloManager& m) { m.MpSellPriceChangeClicked(); },
         R"({"kind":"custom","name":"mpl_sell_pricechange_clicked","level":5,"params":[]})"},
        {"MpSellSellClicked", [](ZembloManager& m) { m.MpSellSellClicked(); },
         R"({"kind":"custom","name":"mpl_sell_sell_clicked","level":5,"params":[]})"},
        {"MpSellExitClicked", [](ZembloManager& m) { m.MpSellExitClicked(); },
         R"({"kind":"custom","name":"mpl_sell_exit_clicked","level":5,"params":[]})"},
        {"MpSellStopClicked", [](ZembloManager& m) { m.MpSellStopClicked(); },
         R"({"kind":"custom","name":"mpl_stopsell_clicked","level":5,"params":[]})"},
        {"MpRotateClick", [](ZembloManager& m) { m.MpRotateClick(); },
         R"({"kind":"custom","name":"mpl_rotateicon_clicked","level":5,"params":[]})"},
        {"MpCarColorTapClick", [](ZembloManager& m) { m.MpCarColorTapClick(); },
         R"({"kind":"custom","name":"mpl_carcolor_tapclick","level":5,"params":[]})"},
        {"MpWheelColorTapClick", [](ZembloManager& m) { m.MpWheelColorTapClick(); },
         R"({"kind":"custom","name":"mpl_wheelcolor_tapclick","level":5,"params":[]})"},
        {"MpFrontBumperTapClick", [](ZembloManager& m) { m.MpFrontBumperTapClick(); },
         R"({"kind":"custom","name":"mpl_frontbumper_tapclick","level":5,"params":[]})"},
        {"MpRearBumperTapClick", [](ZembloManager& m) { m.MpRearBumperTapClick(); },
         R"({"kind":"custom","name":"mpl_rearbumper_tapclick","level":5,"params":[]})"},
        {"MpSpoilerTapClick", [](ZembloManager& m) { m.MpSpoilerTapClick(); },
         R"({"kind":"custom","name":"mpl_spoiler_tapclick","level":5,"params":[]})"},
        {"MpExhaustTapClick", [](ZembloManager& m) { m.MpExhaustTapClick(); },
         R"({"kind":"custom","name":"mpl_exhaust_tapclick","level":5,"params":[]})"},
        {"MpRimTapClick", [](ZembloManager& m) { m.MpRimTapClick(); },
         R"({"kind":"custom","name":"mpl_rim_tapclick","level":5,"params":[]})"},
        {"MpHoodTapClick", [](ZembloManager& m) { m.MpHoodTapClick(); },
         R"({"kind":"custom","name":"mpl_hood_tapclick","level":5,"params":[]})"},
        {"MpCeilingTapClick", [](ZembloManager& m) { m.MpCeilingTapClick(); },
         R"({"kind":"custom","name":"mpl_ceiling_tapclick","level":5,"params":[]})"},
        {"MpFrontLightTapClick", [](ZembloManager& m) { m.MpFrontLightTapClick(); },
         R"({"kind":"custom","name":"mpl_frontlights_tapclick","level":5,"params":[]})"},
        {"MpRearLightTapClick", [](ZembloManager& m) { m.MpRearLightTapClick(); },
         R"({"kind":"custom","name":"mpl_rearlights_tapclick","level":5,"params":[]})"},
        {"MpGlassColorTapClick", [](ZembloManager& m) { m.MpGlassColorTapClick(); },
         R"({"kind":"custom","name":"mpl_glasscolor_tapclick","level":5,"params":[]})"},
        {"MpNeonTapClick", [](ZembloManager& m) { m.MpNeonTapClick(); },
         R"({"kind":"custom","name":"mpl_neon_tapclick","level":5,"params":[]})"},
    };
    // Each operation is checked from its call to the written text. This covers what the tests
    // above leave open, such as the order of the fields in a line and how numbers are printed.
    for (const Case& c : cases) {
        services.analytics->Clear();
        c.send(*z);
        // The expected value is a list with one line, so the check fails on a missing or extra
        // record just as on a different character. A wanted change to an event means changing its
        // line here too.
        EXPECT_EQ(services.analytics->Lines(), std::vector<std::string>{c.line}) << c.operation;
    }
}

// A call whose values do not line up with the event's parameters would put a value under the wrong
// key or type on a dashboard; it is refused whole, with an error line.
TEST_F(ZembloManagerTest, ValuesThatDoNotFitTheEventAreRefused) {
    // These cases call Send directly with an event and a list of values. The named operations take
    // typed arguments, so a mismatch of this kind is hard to produce through them.
    ZembloManager* z = Quiet();
    // A description for the failure message and a call whose values do not match its event. No
    // expected record is needed, since there must be none.
    struct Case {
        const char* what;
        std::function<void(ZembloManager&)> send;
    };
    // Two cases get the number of values wrong: one too few, and one for an event that has no
    // parameters. The others have the right number but a wrong type. Numbers are not converted, so
    // 2.0 is refused where an integer belongs even though it is a whole number.
    const Case cases[] = {
        {"a value short",
         [](ZembloManager& m) { m.Send(ZembloEvents::kShopRwUpgrade, {std::string("Paint")}); }},
        {"a value over", [](ZembloManager& m) { m.Send(ZembloEvents::kMpEnterClicked, {1}); }},
        {"text for an integer",
         [](ZembloManager& m) {
             // The event expects the mechanic's name first and its number second. Here they are
             // swapped, so the count is right and the types alone give the mistake away.
             m.Send(ZembloEvents::kShopRwUpgrade, {2, std::string("Paint")});
         }},
        {"a real for an integer",
         [](ZembloManager& m) { m.Send(ZembloEvents::kPlayerTapsGetSecretCar, {2.0}); }},
        {"a real for text", [](ZembloManager& m) { m.Send(ZembloEvents::kPlayerStartsPlayLevel, {1.0}); }},
        {"a real balance",
         [](ZembloManager& m) {
             // Transactions are checked as well as custom events. The price fits, but the balance
             // is given as a real where a whole number belongs.
             m.Send(ZembloEvents::kSpendsMoneyBuyCar, {850, 1650.0});
         }},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case because its exact length is checked below. The record
        // list needs no clearing, as no case may add to it.
        engine::Log::Clear();
        c.send(*z);
        // Refused whole: the values that did fit are not sent either, so no partial record reaches
        // the analytics service.
        EXPECT_TRUE(services.analytics->Records().empty()) << c.what;
        // One refused call gives one line. The ASSERT also protects the index on the next line.
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.what;
        // An error, where an unknown remote value gives a warning. In that case the manager goes
        // on with a replacement, while here the event is lost.
        EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Error) << c.what;
    }
}

}  // namespace
