#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/IAdMediation.h"

namespace engine {

// Test fake: records every request by name ("initialize", "load_banner", "show_banner",
// "hide_banner", "interstitial_ready", "show_interstitial", "rewarded_available", "show_rewarded")
// and lets the test say what is available and when a shown advert ends.
class RecordingAdMediation : public IAdMediation {
  public:
    // What the fake answers; tests change these at will.
    bool interstitialReady = true;
    bool rewardedAvailable = true;
    bool alive = true;
    // When set, a shown advert ends at the next Update (interstitial closed, rewarded with this
    // result) instead of waiting for CloseInterstitial / EndRewarded.
    std::optional<RewardedResult> autoRewardedResult;
    bool autoCloseInterstitial = false;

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
    bool IsAlive() const override { return alive; }
    void Update() override;

    // Ends the shown interstitial: runs the closed-callback. False when none is showing.
    bool CloseInterstitial();
    // Ends the shown rewarded video with result. False when none is showing.
    bool EndRewarded(RewardedResult result);

    bool InterstitialShowing() const { return interstitialShowing_; }
    bool RewardedShowing() const { return rewardedShowing_; }
    bool BannerVisible() const { return bannerVisible_; }
    const AdUnits& Units() const { return units_; }
    const std::vector<std::string>& Requests() const { return requests_; }
    int Count(const std::string& request) const;
    void Clear() { requests_.clear(); }

  private:
    std::vector<std::string> requests_;
    AdUnits units_;
    bool bannerVisible_ = false;
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    std::function<void()> closedCallback_;
    std::function<void(RewardedResult)> rewardedCallback_;
};

}  // namespace engine
