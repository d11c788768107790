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

class ZembloManagerTest : public game_testing::GameFixture {
protected:
    ZembloManagerTest() {
        // A room with no level in it: stage records must find no stage runner.
        engine::SceneManager::Register("TelemetryRoom", [] {});
        harness.Load("TelemetryRoom");
        data.level = 4;
        data.money = 2500;
    }

    // A manager set up in a scene; its start reads the remote values.
    ZembloManager* MakeManager(bool grindOnComponent = false) {
        engine::World& world = harness.world();
        world.BeginBatch();
        engine::GameObject* object = engine::GameObject::Create("ZembloManager");
        engine::GameObject::DontDestroyOnLoad(object);
        auto* manager = object->AddComponent<ZembloManager>();
        manager->data = &data;
        manager->grindAB = grindOnComponent;
        world.EndBatch();
        harness.Step();
        return manager;
    }
    ZembloManager* Quiet() {
        ZembloManager* manager = MakeManager();
        services.analytics->Clear();
        return manager;
    }
    const AnalyticsRecord& Last() const { return *services.analytics->Last(); }

    GameData data;
};

TEST_F(ZembloManagerTest, OpeningSendsTheAppOpenRecordThenReadsEveryValueInOrder) {
    MakeManager();
    const auto& records = services.analytics->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, Kind::Transaction);
    EXPECT_EQ(records[0].source, "initial");
    EXPECT_EQ(records[0].currency, "money");
    EXPECT_EQ(records[0].level, 4);
    EXPECT_EQ(records[0].amount, 0);
    EXPECT_EQ(records[0].balance, 2500);

    std::vector<std::pair<std::string, int>> reads;
    for (const auto& r : services.analytics->RemoteReads()) reads.emplace_back(r.key, r.defaultValue);
    EXPECT_EQ(reads, (std::vector<std::pair<std::string, int>>{
                         {"grind", 0},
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

TEST_F(ZembloManagerTest, WithNoRemoteValuesTheDefaultsApply) {
    ZembloManager* z = MakeManager();
    EXPECT_EQ(ZembloManager::instance, z);
    EXPECT_FALSE(z->grindAB);
    EXPECT_EQ(z->customizeAB, 6);
    EXPECT_EQ(z->secretCarGiftBoxAB, 1);
    EXPECT_EQ(z->driveAB, 1);
    EXPECT_EQ(z->expertiseAB, 0);
    EXPECT_EQ(z->levelOrderAB, 0);
    EXPECT_EQ(z->level_end_interstitialAB, 0);
}

TEST_F(ZembloManagerTest, RemoteValuesLandInTheirFields) {
    auto& remote = services.analytics->remote;
    remote = {{"grind", 1},         {"normal_claim_delay", 3}, {"garage_customization", 2}, {"secret_car_gift_box", 0},
              {"personal_garage", 1}, {"level_order", 3},      {"instagram_test", 1},       {"int_type", 2},
              {"stage_type", 1},     {"interstitial_type", 4},  {"expertise", 1},           {"level_end_interstitial", 1},
              {"level_car_drive", 1}, {"cross_promo", 8}};
    ZembloManager* z = MakeManager();
    EXPECT_TRUE(z->grindAB);
    EXPECT_EQ(z->claimDelay, 3);
    EXPECT_EQ(z->customizeAB, 2);
    EXPECT_EQ(z->secretCarGiftBoxAB, 0);
    EXPECT_EQ(z->personalGarageAB, 1);
    EXPECT_EQ(z->levelOrderAB, 3);
    EXPECT_EQ(z->instagramAB, 1);
    EXPECT_EQ(z->reklamAB, 2);
    EXPECT_EQ(z->purchaseAB, 1);
    EXPECT_EQ(z->interstitialAB, 4);
    EXPECT_EQ(z->expertiseAB, 1);
    EXPECT_EQ(z->level_end_interstitialAB, 1);
    EXPECT_EQ(z->level_car_drive, 1);
    EXPECT_EQ(z->crossPromo, 8);
}

TEST_F(ZembloManagerTest, AGrindValueOfZeroKeepsTheComponentsSetting) {
    EXPECT_TRUE(MakeManager(true)->grindAB);
}

struct FallbackCase {
    const char* key;
    int value;
    int ZembloManager::*field;
};

// Values the scenes do not know would leave a flow without a next scene; they run the default.
TEST_F(ZembloManagerTest, VariantsOutsideTheirSetsRunTheDefault) {
    for (FallbackCase c : {FallbackCase{"expertise", 2, &ZembloManager::expertiseAB},
                           {"expertise", -1, &ZembloManager::expertiseAB},
                           {"level_order", 4, &ZembloManager::levelOrderAB},
                           {"stage_type", 7, &ZembloManager::purchaseAB},
                           {"level_end_interstitial", 3, &ZembloManager::level_end_interstitialAB},
                           {"level_car_drive", 2, &ZembloManager::level_car_drive}}) {
        services.analytics->remote = {{c.key, c.value}};
        engine::Log::Clear();
        ZembloManager* z = MakeManager();
        EXPECT_EQ(z->*(c.field), 0) << c.key << "=" << c.value;
        EXPECT_EQ(engine::Log::Lines().back().level, engine::LogLevel::Warning) << c.key;
        engine::GameObject::Destroy(z->gameObject());
        harness.Step();
    }
}

TEST_F(ZembloManagerTest, LevelStartAndCompletionOfOneLevelCarryTheSameNumber) {
    ZembloManager* z = Quiet();
    data.level = 6;
    z->SendPlayerStartsPlayLevel("Normal");
    data.level = 7;  // the level end counts the level
    z->SendPlayerCompletesLevel("Normal");
    const auto& records = services.analytics->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Kind::LevelStarted);
    EXPECT_EQ(records[1].kind, Kind::LevelCompleted);
    EXPECT_EQ(records[0].level, 7);
    EXPECT_EQ(records[1].level, 7);
    EXPECT_EQ(records[0].params, (engine::AnalyticsParams{{"level_type", std::string("Normal")}}));
}

TEST_F(ZembloManagerTest, TheStageCounterRunsOneTwoThreeAndStartsAgainInTheNextLevel) {
    ZembloManager* z = Quiet();
    auto* stages = engine::GameObject::Create("STAGES")->AddComponent<StageManager>();
    z->SendPlayerCompleteStagePercent("Paint", stages->zembloStageCounter);
    z->SendPlayerCompleteStagePercent("Grind", stages->zembloStageCounter);
    z->SendPlayerTapsNextStageBtn("Hammer", stages->zembloStageCounter);

    const auto& records = services.analytics->Records();
    ASSERT_EQ(records.size(), 3u);
    const char* names[] = {"stage_finished_completely", "stage_finished_completely", "next_stage_tapped"};
    const char* stageNames[] = {"Paint", "Grind", "Hammer"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].name, names[i]);
        EXPECT_EQ(records[i].level, 5);
        EXPECT_EQ(records[i].params, (engine::AnalyticsParams{{"current_stage", int32_t{i + 1}},
                                                              {"stage_name", std::string(stageNames[i])}}));
    }
    EXPECT_EQ(stages->zembloStageCounter, 4);

    harness.Load("Level 6");
    auto* next = engine::GameObject::Create("STAGES")->AddComponent<StageManager>();
    services.analytics->Clear();
    z->SendPlayerCompleteStagePercent("Wash", next->zembloStageCounter);
    EXPECT_EQ(*Last().Param("current_stage"), AnalyticsValue(int32_t{1}));
}

struct TransactionCase {
    const char* source;
    std::function<void(ZembloManager&)> send;
    int32_t level;
    int64_t amount;
    int64_t balance;
};

TEST_F(ZembloManagerTest, TransactionsCarryTheirSourceLevelSignedAmountAndBalance) {
    ZembloManager* z = Quiet();
    const uint64_t big = 20'000'000'000ull;
    std::vector<TransactionCase> cases = {
        {"level_completed_claimx3", [](ZembloManager& m) { m.SendTapsClaimButton(3000, 9000); }, 4, 3000, 9000},
        {"sell_car", [](ZembloManager& m) { m.SendEarnsMoneyTapping(1000, 3500); }, 4, 1000, 3500},
        {"buy_car", [big](ZembloManager& m) { m.SendSpendsMoneyBuyCar(850, big); }, 5, -850, 20'000'000'000},
        {"shop_upgrade", [](ZembloManager& m) { m.SendPlayerSpendsMoney(100); }, 5, -100, 2500},
        {"garage_customise ", [](ZembloManager& m) { m.SendPlayerSpendMoneyGarage(60, 2440); }, 5, -60, 2440},
        {"garage_get_money", [](ZembloManager& m) { m.SendPlayerTappingRwMoney(850, 3350); }, 5, 850, 3350},
        {"shop_get_money", [](ZembloManager& m) { m.SendEarnsMoneyRwBtn(850, 3350); }, 5, 850, 3350},
        {"personal_garage_customise", [](ZembloManager& m) { m.SendPersonalGarageCustomizeMoney(40, 700); }, 5, -40,
         700},
        {"personal_garage_get_money", [](ZembloManager& m) { m.SendPersonalGarageRwMoney(90, 790); }, 5, 90, 790},
        {"drive_normal_claim", [](ZembloManager& m) { m.SendDriveEarnMoney(120); }, 5, 120, 2500},
        {"drive_claimx3_claim", [](ZembloManager& m) { m.SendDriveClaimEarnMoney(360); }, 5, 360, 2500},
        {"personal_garage_car_buy", [](ZembloManager& m) { m.SendBuyPersonalGarageCar(5000, -2500); }, 5, -5000,
         -2500},
        {"buy_car", [](ZembloManager& m) { m.SendSpendsMoneyBuyCar(INT32_MIN, 0); }, 5, 2147483648, 0},
        {"sell_car", [](ZembloManager& m) { m.SendEarnsMoneyTapping(1, UINT64_MAX); }, 4, 1, INT64_MAX},
    };
    for (const TransactionCase& c : cases) {
        services.analytics->Clear();
        c.send(*z);
        ASSERT_EQ(services.analytics->Records().size(), 1u) << c.source;
        const AnalyticsRecord& r = Last();
        EXPECT_EQ(r.kind, Kind::Transaction) << c.source;
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.currency, "money") << c.source;
        EXPECT_EQ(r.level, c.level) << c.source;
        EXPECT_EQ(r.amount, c.amount) << c.source;
        EXPECT_EQ(r.balance, c.balance) << c.source;
    }
}

TEST_F(ZembloManagerTest, ParametersKeepTheirOrderAndTypes) {
    ZembloManager* z = Quiet();
    data.carInfo.carBuyPrice = 1000;
    struct Case {
        std::function<void(ZembloManager&)> send;
        const char* name;
        int32_t level;
        engine::AnalyticsParams params;
    };
    std::vector<Case> cases = {
        {[](ZembloManager& m) { m.SendShownOffer(850, 1200, 2); }, "offer_screen_shown", 4,
         {{"car_price", std::string("850")}, {"offer_amount", std::string("1200")}, {"offer_order", int32_t{2}},
          {"totalMoneyAmount", 2500.0}}},
        {[](ZembloManager& m) { m.SendPlayerTapsBestOffer(850, 1500, 3); }, "best_offer_tapped", 4,
         {{"car_price", std::string("850")}, {"offer_amount", std::string("1500")}, {"offer_order", int32_t{3}},
          {"totalMoneyAmount", 2500.0}}},
        {[](ZembloManager& m) { m.SendPlayerTapsGetSecretCar(2); }, "get_secretcar_tapped", 4,
         {{"unlocked_car", int32_t{3}}}},
        {[](ZembloManager& m) { m.SendPlayerTapsLoseItSecretCar(0); }, "get_secretcar_skipped", 4,
         {{"unlocked_car", int32_t{1}}}},
        {[](ZembloManager& m) { m.SendUpgradeGrindMechanic(100, 1); }, "grinder_upgrade", 5,
         {{"upgrade_price", int32_t{100}}, {"grinder_id", std::string("1")}, {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendUpgradeDrillMechanic(100, 2); }, "drill_upgrade", 5,
         {{"upgrade_price", int32_t{100}}, {"drill_id", std::string("2")}, {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendUpgradeFomWashMechanic(100, 2); }, "foam_washing_upgrade", 5,
         {{"upgrade_price", int32_t{100}}, {"foam_washing_id", std::string("2")}, {"total_credit_amount", 1500.0}}},
        {[](ZembloManager& m) { m.SendShopRwUpgrade("Foam&Wash", 2); }, "mechanic_rw_upgrade", 5,
         {{"mechanic_type", std::string("Foam&Wash")}, {"mechanic_id", int32_t{2}}}},
        {[](ZembloManager& m) { m.SendPlayerCustomiseMoney(3, "exhaust", "2", 400, 1100); }, "car_money_customise", 5,
         {{"secret_car_id", 3.0}, {"customise_type", std::string("exhaust")}, {"customise_id", std::string("2")},
          {"customise_price", int32_t{400}}, {"total_credit_amount", int32_t{1100}}}},
        {[](ZembloManager& m) { m.SendPersonalCarCustomize(1, 4, "rim", 300, 900); }, "personalcar_money_customise", 5,
         {{"personal_car_id", int32_t{1}}, {"customise_id", int32_t{4}}, {"customise_price", int32_t{-300}},
          {"customise_type", std::string("rim")}, {"total_credit_amount", int32_t{900}}}},
        {[](ZembloManager& m) { m.SendPersonalGarageDriveButton(7); }, "drive_button_tapped", 5,
         {{"personal_car_id", int32_t{7}}}},
        {[](ZembloManager& m) { m.SendPersonalCarDriveInfo(1, 2, 3, 4, 5, 6, 7, 8); }, "personal_drive_mode_starts", 5,
         {{"personal_car_id", int32_t{1}}, {"front_bumper_id", int32_t{2}}, {"rear_bumper_id", int32_t{3}},
          {"rim_id", int32_t{4}}, {"spoiler_id", int32_t{5}}, {"exhaust_id", int32_t{6}},
          {"hood_ventilation_id", int32_t{7}}, {"rocker_panel_id", int32_t{8}}}},
        {[](ZembloManager& m) { m.SendPersonalCarCustomizeRW(2, 5, "spoiler"); }, "rw", 5,
         {{"personal_car_id", int32_t{2}}, {"customise_id", int32_t{5}}, {"customise_type", std::string("spoiler")}}},
        {[](ZembloManager& m) { m.SendPlayerTapsClaim(); }, "claim_x3_tapped", 4, {}},
        {[](ZembloManager& m) { m.SendShopShowRW(); }, "rw_getmoney_ad_impression", 5, {}},
        {[](ZembloManager& m) { m.SendTapNormalClaim(); }, "drive_claim_x3_skipped", 5, {}},
    };
    for (const Case& c : cases) {
        services.analytics->Clear();
        c.send(*z);
        ASSERT_EQ(services.analytics->Records().size(), 1u) << c.name;
        EXPECT_EQ(Last().kind, Kind::Custom) << c.name;
        EXPECT_EQ(Last().name, c.name);
        EXPECT_EQ(Last().level, c.level) << c.name;
        EXPECT_EQ(Last().params, c.params) << c.name;
    }
}

// In a deficit the spendable balance is 0, as the hub shows it, not the wrapped unsigned number.
TEST_F(ZembloManagerTest, AnUpgradeInADeficitSendsNoSpendableBalance) {
    ZembloManager* z = Quiet();
    data.money = 200;
    data.carInfo.carBuyPrice = 850;
    z->SendUpgradePaintMechanic(100, 1);
    EXPECT_EQ(*Last().Param("total_credit_amount"), AnalyticsValue(0.0));
}

TEST_F(ZembloManagerTest, EveryMarketplaceHandlerSendsItsOwnEventAtTheNextLevel) {
    ZembloManager* z = Quiet();
    using Plain = void (ZembloManager::*)();
    using WithInt = void (ZembloManager::*)(int);
    const Plain plain[] = {
        &ZembloManager::MpEnterClicked, &ZembloManager::MpExitClicked, &ZembloManager::MpBuyButtonClicked,
        &ZembloManager::MpMpClick, &ZembloManager::MpBuyButtonInfoClicked, &ZembloManager::MpBuyButtonInfoBuyClicked,
        &ZembloManager::MpBuyButtonInfoBuyYesClicked, &ZembloManager::MpBuyButtonInfoBuyNoClicked,
        &ZembloManager::MpBuyButtonInfoRateOkClicked, &ZembloManager::MpBuyButtonInfoExitClicked,
        &ZembloManager::MpBuyButtonGalleryClicked, &ZembloManager::MpBuyButtonLeaderboardClicked,
        &ZembloManager::MpBuyButtonLeaderboardMostClicked, &ZembloManager::MpBuyButtonLeaderboardTopClicked,
        &ZembloManager::MpBuyButtonProfileClicked, &ZembloManager::MpBuyButtonProfileListedClicked,
        &ZembloManager::MpBuyButtonProfileOwnedClicked, &ZembloManager::MpBuyButtonProfileSoldClicked,
        &ZembloManager::MpBuyButtonProfileNameClicked, &ZembloManager::MpBuyButtonBuyGoldClicked,
        &ZembloManager::MpGalleryClicked, &ZembloManager::MpGalleryExitClicked, &ZembloManager::MpModifyClicked,
        &ZembloManager::MpModifyExitClicked, &ZembloManager::MpSellClicked, &ZembloManager::MpSellDescChangeClicked,
        &ZembloManager::MpSellPriceChangeClicked, &ZembloManager::MpSellSellClicked, &ZembloManager::MpSellExitClicked,
        &ZembloManager::MpSellStopClicked, &ZembloManager::MpRotateClick, &ZembloManager::MpCarColorTapClick,
        &ZembloManager::MpWheelColorTapClick, &ZembloManager::MpFrontBumperTapClick,
        &ZembloManager::MpRearBumperTapClick, &ZembloManager::MpSpoilerTapClick, &ZembloManager::MpExhaustTapClick,
        &ZembloManager::MpRimTapClick, &ZembloManager::MpHoodTapClick, &ZembloManager::MpCeilingTapClick,
        &ZembloManager::MpFrontLightTapClick, &ZembloManager::MpRearLightTapClick,
        &ZembloManager::MpGlassColorTapClick, &ZembloManager::MpNeonTapClick};
    const WithInt withInt[] = {
        &ZembloManager::MpBuyButtonInfoRateClicked, &ZembloManager::MpGalleryBuyClicked,
        &ZembloManager::MpModifyCarColorClicked, &ZembloManager::MpModifyWheelColorClicked,
        &ZembloManager::MpModifyFrontBumperClicked, &ZembloManager::MpModifyRearBumperClicked,
        &ZembloManager::MpModifySpoilerClicked, &ZembloManager::MpModifyExhaustClicked,
        &ZembloManager::MpModifyRimClicked, &ZembloManager::MpModifyHoodClicked,
        &ZembloManager::MpModifyCeilingClicked, &ZembloManager::MpModifyFrontLightClicked,
        &ZembloManager::MpModifyRearLightClicked, &ZembloManager::MpModifyGlassColorClicked,
        &ZembloManager::MpModifyNeonClicked, &ZembloManager::MpModifyCarColorBought,
        &ZembloManager::MpModifyWheelColorBought, &ZembloManager::MpModifyFrontBumperBought,
        &ZembloManager::MpModifyRearBumperBought, &ZembloManager::MpModifySpoilerBought,
        &ZembloManager::MpModifyExhaustBought, &ZembloManager::MpModifyRimBought,
        &ZembloManager::MpModifyHoodBought, &ZembloManager::MpModifyCeilingBought,
        &ZembloManager::MpModifyFrontLightBought, &ZembloManager::MpModifyRearLightBought,
        &ZembloManager::MpModifyGlassColorBought, &ZembloManager::MpModifyNeonBought};
    for (Plain op : plain) (z->*op)();
    for (WithInt op : withInt) (z->*op)(11);
    z->MpBuyButtonPurchaseClicked("gold_500");

    const auto& records = services.analytics->Records();
    ASSERT_EQ(records.size(), 73u);
    std::set<std::string> names;
    for (size_t i = 0; i < records.size(); ++i) {
        const AnalyticsRecord& r = records[i];
        EXPECT_EQ(r.kind, Kind::Custom);
        EXPECT_EQ(r.level, 5) << r.name;
        EXPECT_EQ(r.name.rfind("mpl_", 0), 0u) << r.name;
        names.insert(r.name);
        size_t expectedParams = i < std::size(plain) ? 0 : 1;
        EXPECT_EQ(r.params.size(), expectedParams) << r.name;
        if (i >= std::size(plain) && i < std::size(plain) + std::size(withInt)) {
            EXPECT_EQ(r.params[0].value, AnalyticsValue(int32_t{11})) << r.name;
        }
    }
    EXPECT_EQ(names.size(), 73u);
    // The spellings the dashboards know, odd ones included.
    for (const char* name : {"mpl_stopsell_clicked", "mpl_buybutton_leaderboard_mostpop_clicked",
                             "mpl_buybutton_profile_namechange_clicked", "mpl_frontlights_tapclick",
                             "mpl_rotateicon_clicked", "mpl_buygold_purchase_clicked"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(records.back().params, (engine::AnalyticsParams{{"Package", std::string("gold_500")}}));
    services.analytics->Clear();
    z->MpGalleryBuyClicked(4);
    z->MpModifyWheelColorClicked(2);
    EXPECT_EQ(services.analytics->Records()[0].params[0].key, "RateClick");
    EXPECT_EQ(services.analytics->Records()[1].params[0].key, "RimColorID");
}

}  // namespace
