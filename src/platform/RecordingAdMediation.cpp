/*
 * Stands in for an advert service by logging requests and tracking what is on screen. A show
 * request starts an advert only if that kind is available and no full-screen advert is up. The
 * advert then lasts until the test closes it, or until Update does so under the auto settings, and
 * the end is passed to the registered callback.
 */
#include "platform/RecordingAdMediation.h"

#include <algorithm>

namespace engine {

void RecordingAdMediation::Initialize(const AdUnits& units) {
    requests_.push_back("initialize");
    units_ = units;
}

void RecordingAdMediation::SetRewardedResultCallback(std::function<void(RewardedResult)> callback) {
    rewardedCallback_ = std::move(callback);
}

void RecordingAdMediation::LoadBanner() {
    requests_.push_back("load_banner");
}

void RecordingAdMediation::ShowBanner() {
    requests_.push_back("show_banner");
    bannerVisible_ = true;
}

void RecordingAdMediation::HideBanner() {
    requests_.push_back("hide_banner");
    bannerVisible_ = false;
}

bool RecordingAdMediation::IsInterstitialReady() {
    requests_.push_back("interstitial_ready");
    return interstitialReady;
}

void RecordingAdMediation::SetInterstitialClosedCallback(std::function<void()> callback) {
    closedCallback_ = std::move(callback);
}

void RecordingAdMediation::ShowInterstitial() {
    requests_.push_back("show_interstitial");
    // The request is logged even when refused, so Count tells what was asked for and
    // InterstitialShowing what took effect.
    if (interstitialReady && !interstitialShowing_ && !rewardedShowing_) interstitialShowing_ = true;
}

bool RecordingAdMediation::IsRewardedAvailable() {
    requests_.push_back("rewarded_available");
    return rewardedAvailable;
}

void RecordingAdMediation::ShowRewarded() {
    requests_.push_back("show_rewarded");
    if (rewardedAvailable && !interstitialShowing_ && !rewardedShowing_) rewardedShowing_ = true;
}

void RecordingAdMediation::Update() {
    // The interstitial goes first. If its callback shows a rewarded video and autoRewardedResult
    // is set, that video ends in this same Update.
    if (autoCloseInterstitial && interstitialShowing_) CloseInterstitial();
    if (autoRewardedResult && rewardedShowing_) EndRewarded(*autoRewardedResult);
}

bool RecordingAdMediation::CloseInterstitial() {
    if (!interstitialShowing_) return false;
    // Cleared before the callback runs, so the callback can show the next advert at once.
    interstitialShowing_ = false;
    // Called through a copy, so a callback that registers a replacement does not destroy the
    // function being run.
    auto callback = closedCallback_;
    if (callback) callback();
    return true;
}

bool RecordingAdMediation::EndRewarded(RewardedResult result) {
    if (!rewardedShowing_) return false;
    rewardedShowing_ = false;
    // Copied for the same reason as in CloseInterstitial.
    auto callback = rewardedCallback_;
    if (callback) callback(result);
    return true;
}

int RecordingAdMediation::Count(const std::string& request) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), request));
}

}  // namespace engine
