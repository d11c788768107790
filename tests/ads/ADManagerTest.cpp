/*
 * Checks the advert manager against a test service that counts calls and lets a test decide when
 * an advert ends. The fixture starts one manager on an empty scene, and each test then asks for a
 * banner, an interstitial or a rewarded video and counts the callbacks. Interstitials and finished
 * videos share one pacing time, ADManager::lastTime, which some tests set directly to place the
 * last advert in the past. The other recurring rule is that an interstitial request gets its
 * callback exactly once, whether or not an advert is shown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/ADManager.h"
#include "core/EventManagement.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/GameFixture.h"

namespace {

using engine::RewardedResult;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The manager needs the services and a world, not a level: it starts on an empty scene, and only
// the tests about scene changes open real ones.
class ADManagerTest : public game_testing::GameFixture {
  protected:
    static constexpr const char* kScene = "ADManagerTest";

    // Clearing the service last drops the calls recorded during this set-up, so the tests count
    // from zero.
    ADManagerTest() {
        engine::SceneManager::Register(kScene, [] {});
        harness.Load(kScene);
        ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
        services.ads->Clear();
    }

    // Asks for an interstitial; true when one was shown. The callback count goes to *calls.
    bool Interstitial(int* calls) {
        // Comparing the count before and after lets a test ask several times. The callback keeps
        // the pointer, so the caller's counter must outlive the advert.
        int shownBefore = services.ads->Count("show_interstitial");
        ads->ShowInterstitial([calls] { ++*calls; });
        return services.ads->Count("show_interstitial") > shownBefore;
    }
    void CloseAdvert() {
        services.ads->CloseInterstitial();
        StepWithServices();
    }

    ADManager* ads = nullptr;
};

TEST_F(ADManagerTest, TheManagerInitialisesTheServiceAndSurvivesSceneChanges) {
    EXPECT_EQ(ADManager::instance, ads);
    EXPECT_EQ(services.ads->Units().appKey, ads->appKey);
    EXPECT_FALSE(ads->appKey.empty());
    harness.Load("Auction");
    EXPECT_EQ(ADManager::instance, ads);
    EXPECT_EQ(ADManager::Instance(), ads);
}

// The step gives the removal time to take effect before the lookup by name.
TEST_F(ADManagerTest, ASecondManagerRemovesItself) {
    auto* second = engine::GameObject::Create("ADManager 2");
    second->AddComponent<ADManager>();
    harness.Step();
    EXPECT_EQ(ADManager::instance, ads);
    EXPECT_EQ(harness.Find("ADManager 2"), nullptr);
}

// The first manager has to be gone before Instance() is called, or the test would only get the old
// one back. The last check shows that the new manager is kept and not made again on each call.
TEST_F(ADManagerTest, InstanceMakesAManagerWhenThereIsNone) {
    engine::GameObject::Destroy(ads->gameObject());
    harness.Step();
    ASSERT_EQ(ADManager::instance, nullptr);
    ADManager* made = ADManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "ADManager");
    EXPECT_EQ(ADManager::Instance(), made);
}

// At half time scale a wait in scaled time would last ten real seconds. No load at 4.9 seconds and
// one at 5.1 shows that the wait ignores the scale. The frame object follows the banner both ways.
TEST_F(ADManagerTest, TheBannerIsLoadedAndShownFiveRealSecondsAfterStart) {
    auto* frame = engine::GameObject::Create("BannerFrame");
    frame->SetActive(false);
    ads->_frame = frame;
    engine::Time::SetTimeScale(0.5f);
    harness.StepSeconds(4.9f);
    EXPECT_EQ(services.ads->Count("load_banner"), 0);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(services.ads->Count("load_banner"), 1);
    EXPECT_TRUE(services.ads->BannerVisible());
    EXPECT_TRUE(frame->activeSelf());

    ads->BannerAds(false);
    EXPECT_FALSE(services.ads->BannerVisible());
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(ADManagerTest, BannerCallsDoNothingWithoutTheService) {
    services.ads->alive = false;
    ads->BannerAds(true);
    EXPECT_EQ(services.ads->Count("show_banner"), 0);
}

// A shown advert holds its callback back until it closes. A refused request runs its callback at
// once, so whatever waits on it is not held up.
TEST_F(ADManagerTest, TwoRoutedChangesWithinThirtySecondsShowOneInterstitial) {
    int first = 0, second = 0;
    EXPECT_TRUE(Interstitial(&first));
    EXPECT_EQ(first, 0);
    CloseAdvert();
    EXPECT_EQ(first, 1);

    harness.StepSeconds(10);
    EXPECT_FALSE(Interstitial(&second));
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(engine::Log::Contains("Interstitial Ready"));
}

// The limit is strict: a gap of 30 seconds is refused and one millisecond more is accepted.
// Setting lastTime from currentTime() works only while the clock stands still between the two
// reads.
TEST_F(ADManagerTest, ExactlyThirtySecondsAfterTheLastOneIsStillTooSoon) {
    int calls = 0;
    ADManager::lastTime = ADManager::currentTime() - seconds(30);
    EXPECT_FALSE(ads->CanShowInterstitial());
    ADManager::lastTime = ADManager::currentTime() - seconds(30) - milliseconds(1);
    // Cleared so that the message below can only come from the request that follows.
    engine::Log::Clear();
    EXPECT_TRUE(Interstitial(&calls));
    EXPECT_TRUE(engine::Log::Contains("Interstitial Time OK!"));
    EXPECT_EQ(calls, 0);
}

// The two requests fall at about 29.5 and 30.5 seconds, half a second either side of the limit, so
// small frame rounding does not decide the result.
TEST_F(ADManagerTest, PacingFollowsTheClockAcrossFrames) {
    int calls = 0;
    ASSERT_TRUE(Interstitial(&calls));
    CloseAdvert();
    harness.StepSeconds(29.5f);
    EXPECT_FALSE(Interstitial(&calls));
    harness.StepSeconds(1);
    EXPECT_TRUE(Interstitial(&calls));
}

TEST_F(ADManagerTest, AFinishedRewardedVideoBlocksInterstitialsForThirtySeconds) {
    int calls = 0;
    // With the last interstitial ten minutes back, only the finished video can explain the refusal
    // at 20 seconds. At 31 seconds the way is free again.
    ADManager::lastTime = ADManager::currentTime() - seconds(600);  // the last interstitial was long ago
    int rewarded = 0;
    ads->ShowRewardAds([&] { ++rewarded; });
    services.ads->EndRewarded(RewardedResult::Finished);
    EXPECT_EQ(rewarded, 1);

    harness.StepSeconds(20);
    EXPECT_FALSE(Interstitial(&calls));
    EXPECT_EQ(calls, 1);
    harness.StepSeconds(11);
    EXPECT_TRUE(Interstitial(&calls));
}

TEST_F(ADManagerTest, ASkippedOrFailedVideoDoesNotTouchThePacing) {
    for (RewardedResult result : {RewardedResult::Skipped, RewardedResult::Failed}) {
        ADManager::lastTime = ADManager::currentTime() - seconds(600);
        ads->ShowRewardAds([] {});
        services.ads->EndRewarded(result);
        EXPECT_TRUE(ads->CanShowInterstitial()) << engine::ToString(result);
    }
}

// Each pass offers all three callbacks, so a result that ran the wrong one would show up in
// another counter.
TEST_F(ADManagerTest, EachResultRunsOnlyItsOwnCallbackOnce) {
    for (RewardedResult result :
         {RewardedResult::Finished, RewardedResult::Skipped, RewardedResult::Failed}) {
        int finished = 0, skipped = 0, failed = 0;
        ads->ShowRewardAds([&] { ++finished; }, [&] { ++skipped; }, [&] { ++failed; });
        ASSERT_TRUE(services.ads->RewardedShowing());
        services.ads->EndRewarded(result);
        ads->Claim(result);  // a second result for the same video pays nothing more
        EXPECT_EQ(finished, result == RewardedResult::Finished ? 1 : 0) << engine::ToString(result);
        EXPECT_EQ(skipped, result == RewardedResult::Skipped ? 1 : 0) << engine::ToString(result);
        EXPECT_EQ(failed, result == RewardedResult::Failed ? 1 : 0) << engine::ToString(result);
    }
}

// Summing the counters catches any of the three callbacks, and the extra steps leave time for a
// late one.
TEST_F(ADManagerTest, ARewardedRequestWithNoVideoRunsNoCallback) {
    services.ads->rewardedAvailable = false;
    int finished = 0, skipped = 0, failed = 0;
    ads->ShowRewardAds([&] { ++finished; }, [&] { ++skipped; }, [&] { ++failed; });
    EXPECT_EQ(services.ads->Count("show_rewarded"), 0);
    StepWithServices(5);
    EXPECT_EQ(finished + skipped + failed, 0);
}

// A request refused while another video plays must not take over that video's reward.
// The objects a video's callbacks reach into go with their scene; a result that comes after the
// scene changed must not call into them (it crashed a one-time offer opened just before a level).
TEST_F(ADManagerTest, AResultAfterItsSceneClosedRunsNoCallbackButStillPacesInterstitials) {
    int finished = 0;
    ADManager::lastTime = ADManager::currentTime() - seconds(600);
    ads->ShowRewardAds([&] { ++finished; }, [&] { ++finished; }, [&] { ++finished; });
    // Loading the same scene again is enough to drop the callbacks: they belong to the scene that
    // was open at the request, not to its name.
    harness.Load(kScene);
    services.ads->EndRewarded(RewardedResult::Finished);
    EXPECT_EQ(finished, 0);
    // The player did watch the video, so the pacing time moves even though no callback ran.
    EXPECT_FALSE(ads->CanShowInterstitial());

    ads->ShowRewardAds([&] { ++finished; });  // asked for in the new scene: paid as usual
    services.ads->EndRewarded(RewardedResult::Finished);
    EXPECT_EQ(finished, 1);
}

TEST_F(ADManagerTest, AVideosResultPaysTheRequestThatShowedIt) {
    int first = 0, second = 0;
    ads->ShowRewardAds([&] { ++first; });
    // Making videos unavailable gets the second request refused while the first video is still up.
    // The refusal must leave the stored callbacks of the first alone.
    services.ads->rewardedAvailable = false;
    ads->ShowRewardAds([&] { ++second; });
    services.ads->EndRewarded(RewardedResult::Finished);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// With no service nothing can be shown, yet the callback still has to run, or a caller waiting on
// it would never go on.
TEST_F(ADManagerTest, TheInterstitialCallbackRunsOnceEvenWhenTheServiceIsGone) {
    services.ads->alive = false;
    int calls = 0;
    EXPECT_FALSE(Interstitial(&calls));
    EXPECT_EQ(calls, 1);
}

// A request that goes straight on while an advert is up must not run again when that advert closes,
// and the advert's own request must still get its callback.
TEST_F(ADManagerTest, ARequestDuringAShownAdvertIsCalledOnceAndTheShownOneToo) {
    int shown = 0, during = 0;
    ASSERT_TRUE(Interstitial(&shown));
    EXPECT_FALSE(Interstitial(&during));
    EXPECT_EQ(during, 1);
    CloseAdvert();
    // A second close finds no callback left to run, so both counters stay at 1.
    services.ads->CloseInterstitial();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(during, 1);
}

TEST_F(ADManagerTest, ARoutedChangeWaitsForTheAdvertAndTheNextGoesStraightThrough) {
    engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    EventManagement::onCallLoadLevel(LoadLevelType::Auction);
    // The scene must still be the old one after these steps, which shows that the change waits for
    // the close and not for time to pass.
    StepWithServices(2);
    EXPECT_EQ(Scene(), kScene);
    CloseAdvert();
    harness.Step();
    EXPECT_EQ(Scene(), "Auction");

    // Five seconds is well inside the thirty-second gap, so the second change goes through without
    // an advert and the count stays at 1.
    harness.StepSeconds(5);
    EventManagement::onCallLoadLevel(LoadLevelType::PurchaseScene);
    harness.Step();
    EXPECT_EQ(Scene(), "PurchaseScene");
    EXPECT_EQ(services.ads->Count("show_interstitial"), 1);
}

}  // namespace
