/*
 * Checks the customise shop for one car: trying parts on, buying them with money or a video, the
 * bonus video and the exit. Open puts the balance, the wreck's price and the car in place before
 * the scene loads, because the scene takes its car from PlayerPrefs. The tests then follow a
 * purchase through the balance, the visible mesh, the saved record and the analytics events. As in
 * the marketplace, the wreck's price is held back, and Credi is what remains above it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/garage/OfferCars.h"
#include "core/DataManager.h"
#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "garage/ModifiedManager.h"
#include "garage/ModifiedObject.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/JsonRecord.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "telemetry/ZembloManager.h"

namespace game_testing {
namespace {

using engine::PlayerPrefs;

constexpr int kCar = 2;
constexpr int32_t kWreck = 5000;
// Bay 0's wheel prices: item 1 600, item 2 1800, item 4 4500, item 5 9750.
constexpr int kWheel1 = 600, kWheel2 = 1800;

class ModifiedManagerTest : public SaleFixture {
  protected:
    // customizeAB 0 gives the full item list; 6 gives the reduced one for first-opened cars.
    ModifiedManager* Open(uint64_t money, int customizeAB = 0) {
        Data().money = money;
        Data().carInfo.carBuyPrice = kWreck;
        PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, kCar);
        PlayerPrefs::SetInt(PrefKeys::modifiedcarorder, 0);
        StartRun();
        ZembloManager::instance->customizeAB = customizeAB;
        harness.Load("New_Modified");
        harness.Step(3);
        return ModifiedManager::instance;
    }
    ModifiedObject* Spot(const char* type) {
        engine::GameObject* spot = harness.Find(std::string("Spot ") + type);
        return spot ? spot->GetComponent<ModifiedObject>() : nullptr;
    }
    // ASSERT_TRUE leaves only this helper, so the calling test goes on even if the shop stayed
    // closed, with the failure recorded.
    void OpenShop(const char* type) {
        TapOn(harness.Find(std::string("Marker ") + type));
        harness.Step(2);
        ASSERT_TRUE(ModifiedManager::instance->ShopOpen());
    }
    bool Usable(int item) {
        return harness.Find("BuyButton " + std::to_string(item))
            ->GetComponent<engine::Button>()
            ->interactable;
    }
    // Returns the index of the one active mesh, -1 when none is active and -2 when several are:
    // with 1 and 3 active, shown goes from -1 to 1 and then to -2. Expecting an index therefore
    // also proves that no second mesh is visible. The spot must exist in the scene.
    int Shown(const char* type) {
        ModifiedObject* spot = Spot(type);
        int shown = -1;
        for (size_t i = 0; i < spot->modifiedObjectsMesh.size(); ++i)
            if (spot->modifiedObjectsMesh[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
    // A record of its own: the scene's is the one it shows.
    static ModifiedData Stored() {
        // The record starts from stock parts, which is what remains when the stored text cannot be
        // used.
        ModifiedData record = ModifiedData::WithStockParts(content::OfferCars::SaveName(kCar), {});
        ModifiedDataStore::Load(record);
        return record;
    }
};

TEST_F(ModifiedManagerTest, OnlyTheMoneyAboveTheNextWreckCanBeSpent) {
    struct Case {
        const char* what;
        uint64_t money;
        uint64_t credi;
        bool first, second;  // items 1 and 2 usable
    };
    // The comparison is strict, unlike the marketplace's: 5600 - 5000 leaves 600, and an item at
    // 600 stays greyed out. 4900 gives a credit of 0 and not a wrapped unsigned value. 6000000000
    // does not fit in 32 bits, so the balance and Credi both need 64.
    const std::vector<Case> cases = {
        {"enough for one", kWreck + 1000, 1000, true, false},
        {"exactly the price is not enough", kWreck + kWheel1, kWheel1, false, false},
        {"below the wreck's price", kWreck - 100, 0, false, false},
        {"beyond 32 bits", 6000000000ull, 6000000000ull - kWreck, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModifiedManager* manager = Open(c.money);
        OpenShop("wheel");
        EXPECT_EQ(manager->Credi, c.credi);
        EXPECT_EQ(manager->moneyText->text, std::string("$").append(ValueConverter::Convert(c.credi)));
        EXPECT_EQ(Usable(1), c.first);
        EXPECT_EQ(Usable(2), c.second);
        EXPECT_FALSE(Usable(0));  // owned: the car's own part
        // Item 3 is usable even with a credit of 0, so money does not decide over it.
        EXPECT_TRUE(Usable(3));
    }
}

TEST_F(ModifiedManagerTest, BuyingPaysFitsAndSavesAndAnOwnedVariantFitsForNothing) {
    ModifiedManager* manager = Open(kWreck + 2000);
    OpenShop("wheel");
    TapOn(harness.Find("BuyButton 1"));
    harness.Step();
    EXPECT_EQ(Data().money, uint64_t(kWreck + 2000 - kWheel1));
    EXPECT_EQ(manager->Credi, uint64_t(2000 - kWheel1));
    EXPECT_EQ(Shown("wheel"), 1);
    EXPECT_FALSE(Usable(1));
    ModifiedData stored = Stored();
    EXPECT_EQ(stored.GetModifiedData(int(type_ModifiedData::wheel)).currentSelectID, 1);
    EXPECT_TRUE(stored.GetModifiedData(int(type_ModifiedData::wheel)).Owns(1));
    // The trailing space is part of the recorded name, and the lookup needs it.
    const engine::AnalyticsRecord* spent = LastTransaction("garage_customise ");
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->amount, -kWheel1);
    // This record carries the whole balance, 7000 - 600 = 6400, while total_credit_amount in the
    // event below carries the 1400 above the wreck's price.
    EXPECT_EQ(spent->balance, int64_t(Data().money));
    auto customised = services.analytics->Events("car_money_customise");
    ASSERT_EQ(customised.size(), 1u);
    EXPECT_EQ(customised[0].params, (engine::AnalyticsParams{{"secret_car_id", double(kCar)},
                                                             {"customise_type", std::string("wheel")},
                                                             {"customise_id", std::string("1")},
                                                             {"customise_price", kWheel1},
                                                             {"total_credit_amount", 2000 - kWheel1}}));

    // Back to the stock rims and to the bought ones again: nothing more is charged.
    TapOn(harness.Find("PreviewButton 0"));
    // The button of an owned item is greyed out, so the choice is set by hand. The credit of 1400
    // would cover another 600, so an unchanged balance shows that refitting is free.
    manager->currentModifiedID = 1;
    manager->BuyModifiedObject();
    EXPECT_EQ(Data().money, uint64_t(kWreck + 2000 - kWheel1));
    EXPECT_EQ(Stored().GetModifiedData(int(type_ModifiedData::wheel)).currentSelectID, 1);
}

TEST_F(ModifiedManagerTest, AVariantTriedOnButNotBoughtGoesWhenTheShopCloses) {
    Open(kWreck + 100);
    OpenShop("wheel");
    // Trying on needs no money: the credit of 100 is far below the 1800 for item 2. Closing the
    // shop then falls back to the stored selection, 0.
    TapOn(harness.Find("PreviewButton 2"));
    harness.Step();
    EXPECT_EQ(Shown("wheel"), 2);
    TapOn(harness.Find("CloseShopButton"));
    harness.Step();
    EXPECT_FALSE(ModifiedManager::instance->ShopOpen());
    EXPECT_EQ(Shown("wheel"), 0);
    EXPECT_EQ(Stored().GetModifiedData(int(type_ModifiedData::wheel)).currentSelectID, 0);
}

TEST_F(ModifiedManagerTest, AVideoVariantIsOwnedOnlyAfterAFinishedVideo) {
    // Finished has to come last: the stored record and the event log carry over between rounds, so
    // an earlier success would break the checks that expect neither.
    for (engine::RewardedResult result : {engine::RewardedResult::Skipped, engine::RewardedResult::Failed,
                                          engine::RewardedResult::Finished}) {
        services.ads->autoRewardedResult = result;
        Open(kWreck);
        OpenShop("wheel");
        TapOn(harness.Find("BuyButton 6"));
        harness.Step(3);
        bool finished = result == engine::RewardedResult::Finished;
        EXPECT_EQ(Stored().GetModifiedData(int(type_ModifiedData::wheel)).Owns(6), finished);
        EXPECT_EQ(services.analytics->Events("car_rw_customise").size(), finished ? 1u : 0u);
    }
    EXPECT_EQ(Data().money, uint64_t(kWreck));
}

TEST_F(ModifiedManagerTest, TheBonusVideoPaysTheWrecksPriceOncePerSale) {
    // The video adds 5000: the balance goes from 5010 to 10010 and the credit from 10 to 5010.
    ModifiedManager* manager = Open(kWreck + 10);
    TapOn(harness.Find("BonusMoneyButton"));
    harness.Step(3);
    EXPECT_EQ(Data().money, uint64_t(2 * kWreck + 10));
    EXPECT_EQ(manager->Credi, uint64_t(kWreck + 10));
    EXPECT_TRUE(Data().modifiedRewardMoney);
    GameData saved;
    DataManager::Load(saved);
    EXPECT_EQ(saved.money, uint64_t(2 * kWreck + 10));
    ASSERT_EQ(services.analytics->Events("getmoney_garage_tapped").size(), 1u);
    EXPECT_EQ(LastTransaction("garage_get_money")->amount, kWreck);

    // This asks for the bonus again without the button; with modifiedRewardMoney already set,
    // nothing more may be paid or reported.
    manager->CallCarModified();
    harness.Step(3);
    EXPECT_EQ(Data().money, uint64_t(2 * kWreck + 10));
    EXPECT_EQ(services.analytics->Events("getmoney_garage_tapped").size(), 1u);

    // Coming back before the next sale: the bonus stays taken.
    manager = Open(Data().money);
    EXPECT_FALSE(manager->rewardMoneyText->gameObject()->activeSelf());
    EXPECT_TRUE(manager->lockTexts[0]->gameObject()->activeSelf());
}

TEST_F(ModifiedManagerTest, AFirstOpenedCarOffersOnlyTheFirstFourItemsInTheReducedShop) {
    Data().firstOpenOfferCarsID = {kCar};
    // The car counts as first-opened in both rounds, yet only variant 6 hides items 4 to 6. The
    // list of first-opened cars alone does not reduce the shop.
    for (int variant : {6, 0}) {
        SCOPED_TRACE(variant);
        ModifiedManager* manager = Open(kWreck, variant);
        ASSERT_EQ(manager->Items->childCount(), 7);
        for (int item = 0; item < 7; ++item)
            EXPECT_EQ(manager->Items->GetChild(item)->gameObject()->activeSelf(), variant != 6 || item < 4)
                << item;
    }
}

TEST_F(ModifiedManagerTest, HeadersNameThePartWithTheSpoilerOutOfSequence) {
    ModifiedManager* manager = Open(kWreck);
    // Spoiler uses row 25 although none already has 26, so its row needs a case of its own. The
    // expected text is read through TextTranslation, which keeps the test independent of the
    // wording.
    const std::vector<std::pair<type_ModifiedData, int>> rows = {
        {type_ModifiedData::none, 26},        {type_ModifiedData::exhaust, 27},
        {type_ModifiedData::frontBumper, 28}, {type_ModifiedData::sideBumper, 30},
        {type_ModifiedData::spoiler, 25},     {type_ModifiedData::siren, 32},
        {type_ModifiedData::wheel, 33}};
    for (const auto& [type, row] : rows) {
        manager->WriteHeaderText(int(type));
        EXPECT_EQ(manager->headerText->text, TextTranslation::Read(row)) << ModifiedTypeName(int(type));
    }
}

TEST_F(ModifiedManagerTest, AHostileStoredRecordIsReportedOnceAndTheCarKeepsItsStockParts) {
    // The record selects item 5 while isActive has a single entry, so the selection points past
    // the end of its own list.
    PlayerPrefs::SetString(content::OfferCars::SaveName(kCar),
                           R"({"modifiedDatas":[{"modifiedType":8,"currentSelectID":5,"isActive":[true]}]})");
    Open(kWreck);
    const std::string report =
        std::string("\"").append(content::OfferCars::SaveName(kCar)).append("\" could not be read");
    int reports = 0;
    for (const engine::LogLine& line : engine::Log::Lines())
        reports += line.text.find(report) != std::string::npos;
    // Checked before Stored() below, which loads the same record again and could add a second
    // report.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Shown("wheel"), 0);
    EXPECT_FALSE(Stored().GetModifiedData(int(type_ModifiedData::wheel)).Owns(5));
}

TEST_F(ModifiedManagerTest, TheExitSavesAndGoesBackWhereThePlayerCameFrom) {
    for (int from : {0, 1}) {
        Open(kWreck + 7);
        // The origin is written once the scene is up, so the exit has to read it when pressed.
        // Deleting the data key first makes its presence afterwards proof that the exit saved.
        PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, from);
        PlayerPrefs::DeleteKey(PrefKeys::data);
        TapOn(harness.Find("ExitButton"));
        harness.Step(2);
        EXPECT_EQ(Scene(), from == 1 ? "Marketplace" : "garage");
        EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::data));
    }
}

}  // namespace
}  // namespace game_testing
