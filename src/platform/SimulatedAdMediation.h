#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/IAdMediation.h"
#include "platform/ServiceOptions.h"

namespace engine {

// The desktop ad service: nothing is fetched. Availability comes from the options (--ads none: no
// rewarded video; --interstitials none: no interstitial). Headless, a shown advert ends on the next
// frame with the optioned result (the interstitial closes; the rewarded video gives --ads). With an
// overlay (a window), the player closes, skips or watches it; --ads failed still fails without
// showing anything. Every request and result is written to the trace ("banner", "interstitial",
// "rewarded", "ads" events); the key and unit ids never are.
class SimulatedAdMediation : public IAdMediation {
  public:
    SimulatedAdMediation(AdResultOption rewarded, InterstitialOption interstitials);
    ~SimulatedAdMediation() override;

    void Initialize(const AdUnits& units) override;
    void SetRewardedResultCallback(std::function<void(RewardedResult)> callback) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialReady() override;
    void SetInterstitialClosedCallback(std::function<void()> callback) override;
    void ShowInterstitial() override;
    bool IsRewardedAvailable() override;
    void ShowRewarded() override;
    bool IsAlive() const override { return initialized_; }
    void SetOverlay(IAdOverlay* overlay) override { overlay_ = overlay; }
    void Update() override;

    bool BannerVisible() const { return bannerVisible_; }
    bool AdShowing() const { return showing_ != Showing::None; }
    void SetOptions(AdResultOption rewarded, InterstitialOption interstitials);

  private:
    enum class Showing { None, Interstitial, Rewarded };

    AdResultOption rewardedOption_;
    InterstitialOption interstitialOption_;
    IAdOverlay* overlay_ = nullptr;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    Showing showing_ = Showing::None;
    bool closePending_ = false;
    std::optional<RewardedResult> resultPending_;
    std::function<void()> closedCallback_;
    std::function<void(RewardedResult)> rewardedCallback_;
    // Overlay callbacks hold a weak reference so a late call after destruction does nothing.
    std::shared_ptr<SimulatedAdMediation*> self_;
};

}  // namespace engine
