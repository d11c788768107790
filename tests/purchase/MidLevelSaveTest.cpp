#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "level/UIManager.h"
#include "localisation/DeviceLanguage.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "trading/PurchaseManager.h"

namespace {

namespace fs = std::filesystem;
using engine::Harness;
using engine::PlayerPrefs;

constexpr uint64_t kMoney = 5000;

// Two runs of the game on one data folder: the first buys car 1 at the hub, does one thing in its
// level that stores something and ends there; the second starts over from the start-up scene.
class MidLevelSaveTest : public game_testing::SaleFixture {
  protected:
    MidLevelSaveTest() {
        folder_ = fs::temp_directory_path() /
                  ("scrapyard-midlevel-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~MidLevelSaveTest() override {
        DeviceLanguage::Reset();
        PlayerPrefs::Close();
        fs::remove_all(folder_);
    }

    // A fresh store holding a player who has restored and sold the first car.
    void StoreReturningPlayer() {
        PlayerPrefs::Close();
        fs::remove(folder_ / PlayerPrefs::kFileName);
        Reopen();
        GameData player;
        player.level = 1;
        player.currentCarID = 1;
        player.money = kMoney;
        player.carInfo.Sync(Economy::CarPriceFormula(player.carInfo.floatPrice, player.carInfo.carID));
        DataManager::Save(player);
        price_ = static_cast<uint64_t>(player.carInfo.carBuyPrice);
    }
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open((folder_ / PlayerPrefs::kFileName).string());
    }

    static void TapOn(Harness& run, engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->activeInHierarchy()) << widget->name << " is not on screen";
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        run.Tap({centre.x, centre.y});
        run.Step(2);
    }
    static engine::GameObject* Under(Harness& run, const char* parent, const char* path) {
        engine::GameObject* root = run.Find(parent);
        engine::Transform* found = root ? root->transform().Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }

    // The first run: start-up, the hub, "Buy", into the car's level, the thing done there; the
    // game then ends without finishing the level.
    void PlayUntilMidLevel(const std::function<void()>& beforeTheLevel,
                           const std::function<void(Harness&)>& doInLevel) {
        Data() = GameData();
        Harness run;
        run.Load("Loading");
        ASSERT_TRUE(run.StepUntil([] { return Scene() == "PurchaseScene"; }, 600));
        ASSERT_TRUE(run.StepUntil(
            [] { return PurchaseManager::instance && PurchaseManager::instance->isStart; }, 60));
        beforeTheLevel();
        TapOn(run, run.Find("BuyButton"));
        ASSERT_TRUE(run.StepUntil([] { return Scene() == "Level 2"; }, 600));
        run.StepSeconds(2);
        doInLevel(run);
        run.Step(5);
    }

    // The second run, up to the first scene it opens.
    std::string StartAgain() {
        Reopen();
        Data() = GameData();
        Harness run;
        run.Load("Loading");
        EXPECT_TRUE(run.StepUntil([] { return Scene() != "Loading"; }, 600));
        std::string scene = Scene();
        if (scene == "PurchaseScene") {
            run.StepUntil([] { return PurchaseManager::instance && PurchaseManager::instance->isStart; }, 60);
            buyUsable_ = PurchaseManager::instance && PurchaseManager::instance->CanBuySelected();
        }
        return scene;
    }

    // The first run of the plate flow: start-up, the plate hub, the plate typed, the car sold, into
    // its level, the thing done there; the game then ends without finishing the level. Gives the
    // money the sale left.
    uint64_t SellAtThePlateHubUntilMidLevel(const std::function<void()>& beforeTheLevel,
                                            const std::function<void(Harness&)>& doInLevel) {
        Data() = GameData();
        Harness run;
        run.Load("Loading");
        EXPECT_TRUE(run.StepUntil([] { return Scene() == "LicensePlateTest"; }, 600));
        run.StepSeconds(2.6f);  // the car rolls in and the keypad fades in
        beforeTheLevel();
        TypePlate(run);
        TapOn(run, run.Find("EnterButton"));
        TapOn(run, run.Find("OfferOpenButton"));
        TapOn(run, run.Find("SellButton"));
        TapOn(run, run.Find("NoThanks"));
        EXPECT_TRUE(run.StepUntil([] { return Scene() == "Level 2"; }, 600));
        uint64_t moneyAfterTheSale = Data().money;
        run.StepSeconds(2);
        doInLevel(run);
        run.Step(5);
        return moneyAfterTheSale;
    }
    static void TypePlate(Harness& run) {
        auto textOf = [](engine::GameObject* object) {
            auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
            return text ? text->text : std::string();
        };
        const std::string plate = textOf(engine::GameObject::FindWithTag("CarPlate"));
        ASSERT_EQ(plate.size(), 6u);
        for (char c : plate) {
            engine::GameObject* key = nullptr;
            for (const char* name :
                 {"DigitKey0", "DigitKey1", "DigitKey2", "LetterKey0", "LetterKey1", "LetterKey2"})
                if (textOf(Under(run, name, "Face/Label")) == std::string(1, c)) key = run.Find(name);
            TapOn(run, key);
        }
    }

    fs::path folder_;
    uint64_t price_ = 0;
    bool buyUsable_ = false;
};

struct MidLevelCase {
    const char* what;
    std::function<void()> beforeTheLevel;
    std::function<void(Harness&)> doInLevel;
    bool purchaseStored;  // whether what was done stores the record with the purchase in it
};

// Whatever a level stores, the player who comes back either finds the car's level again, paid
// for once, or the purchase undone with the money kept and the car still to buy: never money
// taken for a car that cannot be restored.
TEST_F(MidLevelSaveTest, APlayerWhoLeavesInTheMiddleOfALevelIsNeverLeftWithAPaidCarAndNoWayOn) {
    const MidLevelCase cases[] = {
        {"a language chosen", [] {},
         [](Harness& run) {
             TapOn(run, run.Find("LanguageButton"));
             TapOn(run, Under(run, "LanguagePanel", "Card/Lang8"));
         },
         true},
        {"a language chosen and the chooser closed", [] {},
         [](Harness& run) {
             TapOn(run, run.Find("LanguageButton"));
             TapOn(run, Under(run, "LanguagePanel", "Card/Lang3"));
             TapOn(run, Under(run, "LanguagePanel", "Card/Close"));
             run.StepSeconds(1);
         },
         true},
        // The level's language chooser stores the device's language when none is chosen yet.
        {"the device language taken up at the level's start", [] { DeviceLanguage::Set("German"); },
         [](Harness&) {}, true},
        {"the sound switched off", [] {},
         [](Harness& run) {
             TapOn(run, Under(run, "SettingsBar", "Gear"));
             run.StepSeconds(0.5f);
             TapOn(run, Under(run, "SettingsBar", "Toggles/Sound"));
         },
         false},
        {"the music and haptics switched off", [] {},
         [](Harness& run) {
             TapOn(run, Under(run, "SettingsBar", "Gear"));
             run.StepSeconds(0.5f);
             TapOn(run, Under(run, "SettingsBar", "Toggles/Music"));
             TapOn(run, Under(run, "SettingsBar", "Toggles/Haptic"));
         },
         false},
        // The end screen's drive button stores its free ride and the car for the drive.
        {"the free drive taken", [] {},
         [](Harness& run) {
             ASSERT_NE(UIManager::instance, nullptr);
             UIManager::instance->DriveButton();
             run.Step(3);
             EXPECT_EQ(Scene(), "FreeDriveCarMain");
             EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::LevelFreeDrive));
         },
         false},
        {"nothing", [] {}, [](Harness&) {}, false},
    };
    for (const MidLevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        StoreReturningPlayer();
        DeviceLanguage::Set("Unknown");  // no language chosen at the start

        PlayUntilMidLevel(c.beforeTheLevel, c.doInLevel);
        GameData stored;
        DataManager::Load(stored);
        ASSERT_EQ(stored.carSoldInfo[1], c.purchaseStored) << "the case does not store what it says";

        std::string scene = StartAgain();
        if (c.purchaseStored) {
            EXPECT_EQ(scene, "Level 2");
            EXPECT_EQ(Data().money, kMoney - price_) << "paid once";
        } else {
            EXPECT_EQ(scene, "PurchaseScene");
            EXPECT_EQ(Data().money, kMoney);
            EXPECT_FALSE(Data().carSoldInfo[1]);
            EXPECT_TRUE(buyUsable_) << "the car can be bought again";
        }
    }
}

// The plate hub sells the car before its level. Whatever the level stores, the player who comes
// back either finds the car's level again with the sale booked once, or the sale undone and the
// car still at the hub: never a hub that has moved on past a car sold and not restored.
TEST_F(MidLevelSaveTest, APlayerWhoLeavesThePlateFlowInTheMiddleOfALevelComesBackToThatLevel) {
    const MidLevelCase cases[] = {
        {"a language chosen", [] {},
         [](Harness& run) {
             TapOn(run, run.Find("LanguageButton"));
             TapOn(run, Under(run, "LanguagePanel", "Card/Lang8"));
         },
         true},
        {"the device language taken up at the level's start", [] { DeviceLanguage::Set("German"); },
         [](Harness&) {}, true},
        {"the sound switched off", [] {},
         [](Harness& run) {
             TapOn(run, Under(run, "SettingsBar", "Gear"));
             run.StepSeconds(0.5f);
             TapOn(run, Under(run, "SettingsBar", "Toggles/Sound"));
         },
         false},
        {"nothing", [] {}, [](Harness&) {}, false},
    };
    for (const MidLevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        services.analytics->remote["expertise"] = 1;
        StoreReturningPlayer();
        PlayerPrefs::SetInt(PrefKeys::expertiseAB, 1);  // the starting money was granted long ago
        DeviceLanguage::Set("Unknown");

        const uint64_t moneyAfterTheSale = SellAtThePlateHubUntilMidLevel(c.beforeTheLevel, c.doInLevel);
        ASSERT_NE(moneyAfterTheSale, kMoney);
        GameData stored;
        DataManager::Load(stored);
        ASSERT_EQ(stored.currentCarID == 2, c.purchaseStored) << "the case does not store what it says";

        if (!c.purchaseStored) {
            EXPECT_EQ(StartAgain(), "LicensePlateTest");
            EXPECT_EQ(Data().money, kMoney);
            EXPECT_EQ(Data().currentCarID, 1);
            continue;
        }
        {
            Reopen();
            Data() = GameData();
            Harness run;
            run.Load("Loading");
            ASSERT_TRUE(run.StepUntil([] { return Scene() != "Loading"; }, 600));
            ASSERT_EQ(Scene(), "Level 2");
            EXPECT_EQ(Data().money, moneyAfterTheSale) << "sold once";
            // The level finished this time: the scene after it books the car and leads to the next.
            Data().level += 1;
            run.Load("PlateAuction");
            ASSERT_TRUE(run.StepUntil([] { return Scene() == "LicensePlateTest"; }, 900));
        }
        EXPECT_EQ(StartAgain(), "LicensePlateTest");
        EXPECT_EQ(Data().currentCarID, 2);
        EXPECT_EQ(Data().level, 2);
        EXPECT_EQ(Data().carInfo.carID, 3) << "the car record stepped once";
        EXPECT_EQ(Data().money, moneyAfterTheSale);
    }
}

}  // namespace
