#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "core/CarInRestoration.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "level/LevelManager.h"
#include "level/LoadingScene.h"
#include "platform/JsonRecord.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::PlayerPrefs;
using engine::Time;

class StartupTest : public game_testing::GameFixture {
  protected:
    void StoreRecord(uint64_t money, int32_t currentCarID) {
        GameData d;
        d.money = money;
        d.currentCarID = currentCarID;
        DataManager::Save(d);
    }
    // A new run of the game from the start-up scene, up to the scene it opens.
    std::string StartGame() {
        Data() = GameData();
        engine::Harness run;
        run.Load("Loading");
        EXPECT_TRUE(run.StepUntil([] { return Scene() != "Loading"; }, 600));
        return Scene();
    }
    // The same in the fixture's engine, which keeps running afterwards.
    void RunStartup() {
        harness.Load("Loading");
        ASSERT_TRUE(harness.StepUntil([] { return Scene() != "Loading"; }, 600));
    }
    GameData& Data() { return content::GameAssets::Data(); }
};

TEST_F(StartupTest, ANewPlayerReachesLevelOneAfterTwoAndAHalfSecondsOfRealTime) {
    harness.Load("Loading");
    Time::SetTimeScale(0.25f);  // the wait is on real time: a slowed game must not hold it back
    double opened = Time::unscaledTimeAsDouble();
    ASSERT_TRUE(harness.StepUntil([] { return Scene() != "Loading"; }, 600));
    EXPECT_EQ(Scene(), "Level 1");
    double waited = Time::unscaledTimeAsDouble() - opened;
    EXPECT_GE(waited, 2.5 - 1e-6);
    EXPECT_LE(waited, 2.5 + 3.0 / 60);
}

TEST_F(StartupTest, TheFirstSceneLeadsThroughTheAnalyticsStartToLevelOne) {
    std::vector<std::string> loaded;
    engine::SceneManager::sceneLoaded().Add([&](const std::string& name) { loaded.push_back(name); });
    harness.Load("Boot");
    ASSERT_TRUE(harness.StepUntil([] { return Scene() == "Level 1"; }, 600));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "zemblo_scene", "Loading", "Level 1"}));
    EXPECT_GE(Time::unscaledTimeAsDouble(), 4.5);
    EXPECT_EQ(engine::Log::Count(DataManager::kNoRecordLine), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::data), engine::JsonRecord::WriteText(Data()));
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

// The seconds of start-up are not a black screen: the game's name over an opaque backdrop.
TEST_F(StartupTest, TheStartUpScenesShowTheGamesName) {
    for (const char* scene : {"Boot", "Loading"}) {
        harness.Load(scene);
        harness.Step();
        engine::GameObject* splash = harness.Find("Splash");
        ASSERT_NE(splash, nullptr) << scene;
        EXPECT_TRUE(splash->activeInHierarchy()) << scene;
        engine::Transform* title = splash->transform().Find("Title");
        ASSERT_NE(title, nullptr) << scene;
        EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text, "SCRAPYARD") << scene;
        engine::Transform* backdrop = splash->transform().Find("Background");
        ASSERT_NE(backdrop, nullptr) << scene;
        EXPECT_FLOAT_EQ(backdrop->gameObject()->GetComponent<engine::Image>()->color.a, 1.0f) << scene;
    }
}

TEST_F(StartupTest, AReturningPlayerGoesToThePurchaseSceneWhateverTheLevelOrder) {
    for (int levelOrder : {0, 1, 2, 3}) {
        services.analytics->remote["level_order"] = levelOrder;
        StoreRecord(500, 1);
        EXPECT_EQ(StartGame(), "PurchaseScene") << levelOrder;
    }
}

struct ReturningPlayerCase {
    int32_t level;
    int32_t currentCarID;
    const char* scene;
};

// Car 0 is only a new player's free car: a player who has finished levels and stands at car 0
// again (the map jumps there) must not be given it to restore and sell without paying.
TEST_F(StartupTest, OnlyAPlayerWhoHasFinishedNoLevelStartsAtTheFreeFirstLevel) {
    for (ReturningPlayerCase c : {ReturningPlayerCase{30, 0, "PurchaseScene"},
                                  {1, 0, "PurchaseScene"},
                                  {0, 0, "Level 1"},
                                  {5, 5, "PurchaseScene"}}) {
        PlayerPrefs::DeleteAll();
        GameData d;
        d.level = c.level;
        d.currentCarID = c.currentCarID;
        d.money = 5000;
        DataManager::Save(d);
        EXPECT_EQ(StartGame(), c.scene) << c.level << " " << c.currentCarID;
        EXPECT_EQ(Data().money, 5000u) << c.level;
    }
}

struct PendingCarCase {
    const char* name;
    int markedCar;  // -1: no mark
    int32_t currentCarID;
    bool bought;
    const char* scene;
};

// A car paid for and not yet restored takes the player back into its level; a mark the record
// no longer bears out (the purchase never stored, the sale stored) leads to the hub and is dropped.
TEST_F(StartupTest, APaidForCarStillToBeRestoredLeadsBackIntoItsLevel) {
    for (PendingCarCase c : {PendingCarCase{"bought, level unfinished", 3, 3, true, "Level 4"},
                             {"car 50 reuses level 17", 50, 50, true, "Level 17"},
                             {"purchase not stored", 3, 3, false, "PurchaseScene"},
                             {"sale stored", 3, 4, false, "PurchaseScene"},
                             {"a bought car browsed to, no purchase", -1, 2, true, "PurchaseScene"}}) {
        PlayerPrefs::DeleteAll();
        GameData d;
        d.level = c.currentCarID;
        d.currentCarID = c.currentCarID;
        d.carSoldInfo[size_t(c.currentCarID)] = c.bought;
        DataManager::Save(d);
        if (c.markedCar >= 0) CarInRestoration::Begin(c.markedCar);
        EXPECT_EQ(StartGame(), c.scene) << c.name;
        bool stillMarked = PlayerPrefs::HasKey(PrefKeys::carInRestoration);
        EXPECT_EQ(stillMarked, std::string(c.scene) != "PurchaseScene") << c.name;
    }
}

struct PendingPlateSaleCase {
    const char* name;
    int32_t currentCarID;
    int32_t level;
    const char* scene;
};

// The plate hub sold car 3 with 3 levels finished. A record holding the sale goes back to what is
// missing of it: the car's level, or the scene after it once the level is counted. A record the
// mark does not fit (the sale never stored, or stored with the next car's record) goes to the hub
// and the mark is dropped.
TEST_F(StartupTest, APlateSaleWhoseCarIsStillToBeRestoredLeadsBackIntoItsLevel) {
    for (PendingPlateSaleCase c : {PendingPlateSaleCase{"sold, level unfinished", 4, 3, "Level 4"},
                                   {"sold, level counted", 4, 4, "PlateAuction"},
                                   {"sale not stored", 3, 3, "LicensePlateTest"},
                                   {"a later car", 5, 5, "LicensePlateTest"},
                                   {"levels count out of step", 4, 6, "LicensePlateTest"}}) {
        PlayerPrefs::DeleteAll();
        services.analytics->remote["expertise"] = 1;
        GameData d;
        d.money = 5000;
        d.level = c.level;
        d.currentCarID = c.currentCarID;
        DataManager::Save(d);
        CarInRestoration::BeginPlateSale(3, 3);
        EXPECT_EQ(StartGame(), c.scene) << c.name;
        // The scene after the level books the car as it opens.
        bool backIntoTheLevel = std::string(c.scene).rfind("Level ", 0) == 0;
        EXPECT_EQ(PlayerPrefs::HasKey(PrefKeys::carInRestoration), backIntoTheLevel) << c.name;
        EXPECT_EQ(Data().money, 5000u) << c.name;
    }
}

// The start-up scene and the run's record keeper both load the record: a damaged one is reported
// once per start, and the next start finds the sound record stored in its place.
TEST_F(StartupTest, ADamagedRecordIsReportedOncePerStart) {
    const std::string damaged = R"({"carInfo":{"carID":2147483647},"money":900})";
    PlayerPrefs::SetString(PrefKeys::data, damaged);
    auto reports = [] {
        int n = 0;
        for (const engine::LogLine& line : engine::Log::Lines())
            n += line.text.find("The save record could not be read") != std::string::npos;
        return n;
    };
    EXPECT_EQ(StartGame(), "Level 1");
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::dataDamaged), damaged);
    EXPECT_EQ(Data().carInfo.carID, 1);

    engine::Log::Clear();
    StartGame();
    EXPECT_EQ(reports(), 0);
}

struct FirstLevelCase {
    int levelOrder;
    const char* scene;
};

TEST_F(StartupTest, TheLevelOrderVariantChoosesANewPlayersFirstLevel) {
    for (FirstLevelCase c : {FirstLevelCase{0, "Level 1"},
                             {1, "Level 1B"},
                             {2, "Level 1C"},
                             {3, "Level 1D"},
                             {4, "Level 1"},
                             {-1, "Level 1"}}) {
        EXPECT_EQ(LoadingScene::FirstLevel(c.levelOrder), c.scene) << c.levelOrder;
    }
    services.analytics->remote["level_order"] = 2;
    EXPECT_EQ(StartGame(), "Level 1C");
}

// Unknown variants run the standard flow instead of leaving the player on the start-up screen.
TEST_F(StartupTest, UnknownVariantsStillOpenAPlayableScene) {
    services.analytics->remote["expertise"] = 5;
    services.analytics->remote["level_order"] = 9;
    EXPECT_EQ(StartGame(), "Level 1");
}

struct GrantCase {
    uint64_t storedMoney;
    bool flagAlreadySet;
    uint64_t expectedMoney;
};

TEST_F(StartupTest, ThePlateFlowGrantsItsStartingMoneyOnlyOnce) {
    for (GrantCase c : {GrantCase{200, false, 1500},
                        {0, false, 1500},
                        {3000, false, 3000},
                        {200, true, 200},
                        {1500, false, 1500}}) {
        PlayerPrefs::DeleteAll();
        services.analytics->remote["expertise"] = 1;
        StoreRecord(c.storedMoney, 4);
        if (c.flagAlreadySet) PlayerPrefs::SetInt(PrefKeys::expertiseAB, 1);

        EXPECT_EQ(StartGame(), "LicensePlateTest") << c.storedMoney;
        EXPECT_EQ(Data().money, c.expectedMoney) << c.storedMoney;
        EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::expertiseAB)) << c.storedMoney;
        GameData stored;
        DataManager::Load(stored);
        EXPECT_EQ(stored.money, c.expectedMoney) << c.storedMoney;
    }
}

TEST_F(StartupTest, TheStartupSceneChoosesOnlyOnce) {
    RunStartup();
    auto* loader = harness.world().FindObjectOfType<LoadingScene>(true);
    EXPECT_EQ(loader, nullptr);  // gone with its scene
    int loads = engine::SceneManager::loadCount();
    harness.StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::loadCount(), loads);
}

TEST_F(StartupTest, TheRunLongSingletonsSurviveTheSceneChange) {
    RunStartup();
    harness.Step();
    EXPECT_NE(ZembloManager::instance, nullptr);
    EXPECT_NE(LevelManager::instance, nullptr);
    EXPECT_NE(ADManager::instance, nullptr);
    EXPECT_EQ(ZembloManager::instance->data, &Data());
}

}  // namespace
