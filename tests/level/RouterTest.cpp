/*
 * Checks how a request raised through EventManagement::onCallLoadLevel becomes a scene change,
 * with an interstitial advert standing in between when one is ready. The fixture opens Level 3
 * with a LevelManager and an ADManager; the tests raise a request, close or withhold the advert,
 * step the engine, then compare the active scene and the number of scene builds. The builds are
 * counted because loading the same scene twice would leave its name unchanged. Other cases cover
 * the scene-name lookups, the way back from a plain scene and the stored settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PlaceholderScenes.h"
#include "core/EventManagement.h"
#include "core/PrefKeys.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::PlayerPrefs;

struct CarLevelCase {
    int carIndex;
    const char* scene;
};

TEST(CarLevelTest, CarIndexGivesTheLevelSceneAndLevelsRepeatFromSeventeen) {
    // Car indexes start at 0 and level numbers at 1. From index 50 on, the 34 levels 17 to 50
    // repeat: index 83 gives 16 + (83 - 16) % 34 = 49, hence Level 50, and index 84 gives 16,
    // hence Level 17. A negative index is held at the first level.
    for (CarLevelCase c : {CarLevelCase{0, "Level 1"},
                           {1, "Level 2"},
                           {15, "Level 16"},
                           {16, "Level 17"},
                           {49, "Level 50"},
                           {50, "Level 17"},
                           {83, "Level 50"},
                           {84, "Level 17"},
                           {117, "Level 50"},
                           {118, "Level 17"},
                           {-7, "Level 1"}}) {
        EXPECT_EQ(LevelManager::LevelSceneOfCar(c.carIndex), c.scene) << c.carIndex;
    }
}

TEST(CarLevelTest, RoutedTargetsMapToTheirScenes) {
    EXPECT_STREQ(LevelManager::SceneOf(LoadLevelType::PurchaseScene), "PurchaseScene");
    EXPECT_STREQ(LevelManager::SceneOf(LoadLevelType::Auction), "Auction");
    EXPECT_STREQ(LevelManager::SceneOf(LoadLevelType::Garage), "garage");
    EXPECT_STREQ(LevelManager::SceneOf(LoadLevelType::NewPurchaseScene), "LicensePlateTest");
    EXPECT_STREQ(LevelManager::SceneOf(LoadLevelType::PlateAuction), "PlateAuction");
    // The casts force values that have no scene, below and above the routed ones; the lookup must
    // answer null for them.
    EXPECT_EQ(LevelManager::SceneOf(static_cast<LoadLevelType>(5)), nullptr);
    EXPECT_EQ(LevelManager::SceneOf(static_cast<LoadLevelType>(-1)), nullptr);
}

class RouterTest : public game_testing::GameFixture {
  protected:
    RouterTest() {
        harness.Load("Level 3");
        auto* object = engine::GameObject::Create("LevelManager");
        router = object->AddComponent<LevelManager>();
        engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        services.ads->Clear();
    }

    // Counts scene builds from now on.
    int Loads() const { return engine::SceneManager::loadCount() - loadsBefore; }
    // Call this before the action under test: with loadsBefore still 0, Loads() would also count
    // the build of Level 3 made in the constructor.
    void Mark() { loadsBefore = engine::SceneManager::loadCount(); }

    LevelManager* router = nullptr;
    int loadsBefore = 0;
};

TEST_F(RouterTest, ARoutedRequestOpensItsSceneWhenTheInterstitialCloses) {
    Mark();
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    ASSERT_TRUE(services.ads->InterstitialShowing());
    StepWithServices(3);
    // While the advert is up the request only waits, so stepping alone must not open the scene.
    EXPECT_EQ(Scene(), "Level 3");
    EXPECT_EQ(Loads(), 0);

    services.ads->CloseInterstitial();
    StepWithServices(3);
    EXPECT_EQ(Scene(), "Auction");
    EXPECT_EQ(Loads(), 1);
}

TEST_F(RouterTest, WithNoAdvertTheSceneChangesAtOnce) {
    services.ads->interstitialReady = false;
    Mark();
    EventManagement::onCallLoadLevel(LoadLevelType::Garage);
    harness.Step();
    EXPECT_EQ(Scene(), "garage");
    EXPECT_EQ(Loads(), 1);
}

// The mid-level advert goes through the same interstitial request; its closing must never be taken
// for a routed change, and a routed change must happen once whatever closes around it.
TEST_F(RouterTest, TheMidLevelInterstitialChangesNoScene) {
    Mark();
    router->LoadInterstitial();
    ASSERT_TRUE(services.ads->InterstitialShowing());
    EXPECT_FALSE(router->adsControl);
    services.ads->CloseInterstitial();
    StepWithServices(3);
    EXPECT_TRUE(router->adsControl);
    EXPECT_EQ(Scene(), "Level 3");
    EXPECT_EQ(Loads(), 0);

    // The next routed change (paced out, so no advert) opens its scene at once.
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    harness.Step();
    EXPECT_EQ(Scene(), "Auction");
    EXPECT_EQ(Loads(), 1);
}

TEST_F(RouterTest, ARoutedRequestDuringTheMidLevelAdvertChangesTheSceneOnce) {
    Mark();
    router->LoadInterstitial();
    ASSERT_TRUE(services.ads->InterstitialShowing());
    EventManagement::onCallLoadLevel(LoadLevelType::PurchaseScene);
    harness.Step();
    // The scene changes under the open advert. Closing that advert afterwards must find no request
    // left, or PurchaseScene would be built a second time, which only the build count would show.
    EXPECT_EQ(Scene(), "PurchaseScene");
    services.ads->CloseInterstitial();
    StepWithServices(3);
    EXPECT_EQ(Loads(), 1);
}

TEST_F(RouterTest, AMidLevelAdvertDuringARoutedAdvertChangesTheSceneOnce) {
    Mark();
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    ASSERT_TRUE(services.ads->InterstitialShowing());
    router->LoadInterstitial();  // refused: one advert is already up
    StepWithServices();
    // The refused advert must not release the waiting Auction request; that is left to the closing
    // of the advert on screen.
    EXPECT_EQ(Loads(), 0);
    services.ads->CloseInterstitial();
    StepWithServices(3);
    EXPECT_EQ(Scene(), "Auction");
    EXPECT_EQ(Loads(), 1);
}

TEST_F(RouterTest, StartLevelLoadWithoutARequestOpensNothing) {
    Mark();
    router->StartLevelLoad();
    harness.Step();
    EXPECT_EQ(Loads(), 0);
}

TEST_F(RouterTest, ATargetOutsideTheTableOpensNothing) {
    services.ads->interstitialReady = false;
    Mark();
    EventManagement::onCallLoadLevel(static_cast<LoadLevelType>(7));
    harness.Step();
    EXPECT_EQ(Loads(), 0);
    // The bad target must be dropped as well as not opened, since a request left pending could be
    // taken up by a later StartLevelLoad().
    EXPECT_FALSE(router->RequestPending());
}

TEST_F(RouterTest, ADisabledRouterTakesNoRequests) {
    services.ads->interstitialReady = false;
    // Adverts are off here so that a request taken by mistake would load within the single step
    // and be counted.
    router->SetEnabled(false);
    Mark();
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    harness.Step();
    EXPECT_EQ(Loads(), 0);
}

TEST_F(RouterTest, TheRouterSurvivesTheSceneItOpens) {
    services.ads->interstitialReady = false;
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    harness.Step();
    ASSERT_EQ(Scene(), "Auction");
    EXPECT_EQ(LevelManager::instance, router);
    // The second request goes through the event again, so it succeeds only if the router is still
    // listening after the scene it was created in has gone.
    EventManagement::onCallLoadLevel(LoadLevelType::PlateAuction);
    harness.Step();
    EXPECT_EQ(Scene(), "PlateAuction");
}

// One way back: hub is the scene expected after the tap, which in the last row is the current
// car's level and not a hub.
struct BackCase {
    int expertise;
    const char* from;
    const char* hub;
};

TEST_F(RouterTest, APlainTargetSceneLeadsBackToThePurchaseHubOfTheFlow) {
    services.ads->interstitialReady = false;
    auto* remote = engine::GameObject::Create("ZembloManager")->AddComponent<ZembloManager>();
    // Each pass of the loop below loads another scene and then uses remote again, so its object
    // has to outlive those loads.
    engine::GameObject::DontDestroyOnLoad(remote->gameObject());
    // A build without the plate flow's own hub shows its card, which leads on to the record's car,
    // not to itself.
    engine::SceneManager::Register("LicensePlateTest",
                                   [] { content::PlaceholderScenes::Build("LicensePlateTest"); });
    engine::SceneManager::Register("FreeDriveV2", [] { content::PlaceholderScenes::Build("FreeDriveV2"); });
    // Car index 2 belongs to Level 3, the scene the last case expects.
    content::GameAssets::Data().currentCarID = 2;
    for (BackCase c : {BackCase{0, "FreeDriveV2", "PurchaseScene"},
                       {1, "FreeDriveV2", "LicensePlateTest"},
                       {1, "LicensePlateTest", "Level 3"}}) {
        remote->expertiseAB = c.expertise;
        harness.Load(c.from);
        harness.Tap({540, 320});
        harness.Step();
        EXPECT_EQ(Scene(), c.hub) << c.expertise << " from " << c.from;
    }
}

TEST_F(RouterTest, SettingsTurnEverythingOnAtFirstRunAndFollowTheStoredHapticSetting) {
    router->Settings();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::sound), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::music), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::haptic), 1);
    EXPECT_TRUE(services.haptics->Enabled());

    // The second call must leave stored zeros alone instead of writing the first-run 1 again, and
    // must pass the haptic 0 on to the service.
    PlayerPrefs::SetInt(PrefKeys::haptic, 0);
    PlayerPrefs::SetInt(PrefKeys::music, 0);
    router->Settings();
    EXPECT_FALSE(services.haptics->Enabled());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::music), 0);
}

}  // namespace
