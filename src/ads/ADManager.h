#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/IAdMediation.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

// The game's one entry to the ad mediation service: banner, interstitial pacing and rewarded
// videos. Lives for the whole run.
class ADManager : public engine::Component {
  public:
    using Callback = std::function<void()>;
    using Clock = std::chrono::system_clock;

    static ADManager* instance;
    // When the last interstitial was allowed or the last rewarded video finished.
    static Clock::time_point lastTime;
    static Clock::time_point lastTimeMatrixMode;
    static bool isTimeInitialized;

    engine::Ref<engine::GameObject> _frame;  // shown together with the banner
    int interstitialTime = 30;               // seconds between two interstitials
    bool isInited = false;
    Callback rewardedFinished, rewardedSkipped, rewardedFailed;
    // The scene load the pending video's callbacks belong to: they reach into that scene's objects.
    int rewardedSceneLoad = -1;
    // Filled from the service settings when the manager is created; never logged.
    std::string appKey;
    std::vector<std::string> bannerAdUnits, interstitialAdUnits, rewardedVideoAdUnits;

    // Never null: finds or creates the manager.
    static ADManager* Instance();
    static Clock::time_point currentTime();

    void Awake() override;
    void OnDestroy() override;

    void InitializeAds();
    engine::Routine LoadBanner();
    void Init() { isInited = true; }
    void BannerAds(bool value);
    bool CanShowInterstitial();
    // onAdClosed runs exactly once: when the advert closes, or at once when none is shown.
    void ShowInterstitial(Callback onAdClosed);
    // Runs nothing when no video is available; a video's result runs only its own callbacks.
    void ShowRewardAds(Callback finished, Callback skipped = {}, Callback failed = {});
    void Claim(engine::RewardedResult result);

    // Back to the start of a run (tests).
    static void ResetPacing();

  private:
    bool InterstitialDue() const;
};
