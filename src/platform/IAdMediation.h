#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The rewarded-video result the mediation service delivers.
enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

const char* ToString(RewardedResult result);

// The game's identity at the ad service: application key and one unit id per format. Read from
// assets/services.json; never written to the log or the trace.
struct AdUnits {
    std::string appKey;
    std::vector<std::string> bannerAdUnits;
    std::vector<std::string> interstitialAdUnits;
    std::vector<std::string> rewardedVideoAdUnits;

    template <class V>
    void Visit(V& v) {
        v("appKey", appKey);
        v("bannerAdUnits", bannerAdUnits);
        v("interstitialAdUnits", interstitialAdUnits);
        v("rewardedVideoAdUnits", rewardedVideoAdUnits);
    }
};

// Shows simulated adverts to a player: implemented by the window front-end as full-screen
// overlays. Each callback is called once, on the main thread, when the player is done.
class IAdOverlay {
  public:
    virtual ~IAdOverlay() = default;
    virtual void ShowInterstitial(std::function<void()> closed) = 0;
    // The player closes (Skipped) or watches to the end (Finished).
    virtual void ShowRewarded(std::function<void(RewardedResult)> done) = 0;
    virtual void SetBannerVisible(bool visible) {}
    // Said before each ShowRewarded: whether this video pays when watched to its end (--ads
    // finished) or can only be closed (--ads skipped).
    virtual void SetRewardedPays(bool pays) {}
};

// Ad mediation service: the operations the ad manager uses. Results and the
// interstitial-closed callback arrive on the main thread, on a later frame than the request
// (from Update).
class IAdMediation {
  public:
    virtual ~IAdMediation() = default;

    virtual void Initialize(const AdUnits& units) = 0;
    // The one rewarded-result callback (the ad manager's Claim).
    virtual void SetRewardedResultCallback(std::function<void(RewardedResult)> callback) = 0;

    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady() = 0;
    // Replaces the callback (an empty function clears it); it runs when a shown interstitial closes.
    virtual void SetInterstitialClosedCallback(std::function<void()> callback) = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewarded() = 0;

    // Whether the service object exists (initialised and not shut down).
    virtual bool IsAlive() const = 0;

    // The window front-end's overlays; nullptr (headless) gives results straight from the options.
    virtual void SetOverlay(IAdOverlay* overlay) {}
    // Once per frame on the main thread (Services::Update): delivers results.
    virtual void Update() {}
};

}  // namespace engine
