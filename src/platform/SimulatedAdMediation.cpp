/*
 * Simulates an ad provider whose outcomes come from options, tracing the requests it gets. The two
 * full-screen Show methods mark showing_ and leave a pending close or result, either at once or
 * when the overlay reports back. Update later clears that state and calls the registered callback,
 * so game callbacks never run inside a Show call. Only one full-screen advert is active at a time.
 * Initialize has to come before loading or showing, and LoadBanner before ShowBanner.
 */
#include "platform/SimulatedAdMediation.h"

#include "platform/Trace.h"

namespace engine {

const char* ToString(RewardedResult result) {
    switch (result) {
        case RewardedResult::Failed:
            return "failed";
        case RewardedResult::Skipped:
            return "skipped";
        case RewardedResult::Finished:
            return "finished";
    }
    return "failed";
}

// self_ is a shared box holding this object's address, and overlay callbacks keep only a weak
// reference to it. Destroying the object releases the box, so a late callback finds lock() empty
// and does nothing instead of following a dead pointer.
SimulatedAdMediation::SimulatedAdMediation(AdResultOption rewarded, InterstitialOption interstitials)
    : rewardedOption_(rewarded),
      interstitialOption_(interstitials),
      self_(std::make_shared<SimulatedAdMediation*>(this)) {}

SimulatedAdMediation::~SimulatedAdMediation() = default;

// Affects later queries and shows; a result that is already pending is still delivered unchanged.
void SimulatedAdMediation::SetOptions(AdResultOption rewarded, InterstitialOption interstitials) {
    rewardedOption_ = rewarded;
    interstitialOption_ = interstitials;
}

void SimulatedAdMediation::Initialize(const AdUnits& units) {
    initialized_ = true;
    // Records whether a key is present and how many units there are, because the key and ids
    // themselves must not reach a trace.
    Trace::Write("ads", {{"request", "initialize"},
                         {"result", "initialized"},
                         {"has_app_key", !units.appKey.empty()},
                         {"banner_units", units.bannerAdUnits.size()},
                         {"interstitial_units", units.interstitialAdUnits.size()},
                         {"rewarded_units", units.rewardedVideoAdUnits.size()}});
}

void SimulatedAdMediation::SetRewardedResultCallback(std::function<void(RewardedResult)> callback) {
    rewardedCallback_ = std::move(callback);
}

void SimulatedAdMediation::LoadBanner() {
    if (!initialized_) {
        Trace::Write("banner", {{"request", "load"}, {"result", "not_initialized"}});
        return;
    }
    bannerLoaded_ = true;
    Trace::Write("banner", {{"request", "load"}, {"result", "loaded"}});
}

void SimulatedAdMediation::ShowBanner() {
    // LoadBanner sets this flag only after Initialize, so the one test covers both steps.
    if (!bannerLoaded_) {
        Trace::Write("banner", {{"request", "show"}, {"result", "not_loaded"}});
        return;
    }
    bannerVisible_ = true;
    if (overlay_) overlay_->SetBannerVisible(true);
    Trace::Write("banner", {{"request", "show"}, {"result", "shown"}});
}

void SimulatedAdMediation::HideBanner() {
    // bannerLoaded_ stays set, so the banner can be shown again without another load.
    bannerVisible_ = false;
    if (overlay_) overlay_->SetBannerVisible(false);
    Trace::Write("banner", {{"request", "hide"}, {"result", "hidden"}});
}

bool SimulatedAdMediation::IsInterstitialReady() {
    // False while either kind of full-screen advert is showing, and until Update has settled it.
    bool ready =
        initialized_ && interstitialOption_ == InterstitialOption::Ready && showing_ == Showing::None;
    Trace::Write("interstitial", {{"request", "ready"}, {"result", ready}});
    return ready;
}

void SimulatedAdMediation::SetInterstitialClosedCallback(std::function<void()> callback) {
    closedCallback_ = std::move(callback);
}

void SimulatedAdMediation::ShowInterstitial() {
    // The first match wins, so an uninitialized provider reports "not_initialized" whatever else
    // is wrong. A refused show leaves nothing pending, and no closed callback follows it.
    const char* refused = !initialized_                                      ? "not_initialized"
                          : showing_ != Showing::None                        ? "busy"
                          : interstitialOption_ != InterstitialOption::Ready ? "not_ready"
                                                                             : nullptr;
    if (refused) {
        Trace::Write("interstitial", {{"request", "show"}, {"result", refused}});
        return;
    }
    showing_ = Showing::Interstitial;
    Trace::Write("interstitial", {{"request", "show"}, {"result", overlay_ ? "overlay" : "shown"}});
    if (overlay_) {
        std::weak_ptr<SimulatedAdMediation*> weak = self_;
        overlay_->ShowInterstitial([weak] {
            // Only marks the close. showing_ stays set until Update, so another show requested in
            // between is refused as busy.
            if (auto self = weak.lock()) (*self)->closePending_ = true;
        });
    } else {
        // With no overlay to dismiss, the advert counts as closed at the next Update.
        closePending_ = true;
    }
}

bool SimulatedAdMediation::IsRewardedAvailable() {
    bool available = initialized_ && rewardedOption_ != AdResultOption::None && showing_ == Showing::None;
    Trace::Write("rewarded", {{"request", "available"}, {"result", available}});
    return available;
}

void SimulatedAdMediation::ShowRewarded() {
    const char* refused = !initialized_                             ? "not_initialized"
                          : showing_ != Showing::None               ? "busy"
                          : rewardedOption_ == AdResultOption::None ? "not_available"
                                                                    : nullptr;
    if (refused) {
        Trace::Write("rewarded", {{"request", "show"}, {"result", refused}});
        return;
    }
    showing_ = Showing::Rewarded;
    if (rewardedOption_ == AdResultOption::Failed) {
        Trace::Write("rewarded", {{"request", "show"}, {"result", "shown"}});
        // Skips the overlay even when there is one, but still goes through Update, so the caller
        // receives a failure the same way as any other result.
        resultPending_ = RewardedResult::Failed;
        return;
    }
    Trace::Write("rewarded", {{"request", "show"}, {"result", overlay_ ? "overlay" : "shown"}});
    if (overlay_) {
        std::weak_ptr<SimulatedAdMediation*> weak = self_;
        // Tells the overlay before it opens whether this advert pays: true for Finished, false for
        // Skipped. The result that counts is the one the overlay passes to the callback.
        overlay_->SetRewardedPays(rewardedOption_ == AdResultOption::Finished);
        overlay_->ShowRewarded([weak](RewardedResult result) {
            if (auto self = weak.lock()) (*self)->resultPending_ = result;
        });
    } else {
        // None and Failed have returned above, so whatever is not Skipped here is Finished.
        resultPending_ =
            rewardedOption_ == AdResultOption::Skipped ? RewardedResult::Skipped : RewardedResult::Finished;
    }
}

void SimulatedAdMediation::Update() {
    // Callbacks may start the next advert, so the state is settled before each one runs.
    if (closePending_) {
        closePending_ = false;
        showing_ = Showing::None;
        Trace::Write("interstitial", {{"result", "closed"}});
        // A copy, so the callback can register a replacement without destroying the function that
        // is running.
        auto callback = closedCallback_;
        if (callback) callback();
    }
    // Tested after the close callback, so a rewarded advert which that callback starts without an
    // overlay delivers its result in this same call. An interstitial started by the rewarded
    // callback waits for the next Update.
    if (resultPending_) {
        RewardedResult result = *resultPending_;
        // Reset before the callback runs; afterwards it would erase the result of a new advert
        // started there.
        resultPending_.reset();
        showing_ = Showing::None;
        Trace::Write("rewarded", {{"result", ToString(result)}});
        auto callback = rewardedCallback_;
        if (callback) callback(result);
    }
}

}  // namespace engine
