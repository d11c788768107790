#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/IAdMediation.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace content {

// What the desktop ad service shows in a window, where a real one would: a banner strip along the
// bottom of the screen, an interstitial card over the game whose close button comes after a few
// seconds, and a rewarded card that counts down and pays only when it ran to its end (closing it
// early is a skipped video). A card holds the game still while it is up. The cards live for the
// whole run, on top of every scene; the clocks are real time.
class AdCards : public engine::Component, public engine::IAdOverlay {
  public:
    static constexpr float kBannerHeight = 150;          // logical pixels, the whole screen width
    static constexpr float kInterstitialCloseAfter = 3;  // seconds
    static constexpr float kRewardedLength = 5;          // seconds

    // Makes the cards and hands them to the ad service.
    static AdCards* Install();

    void ShowInterstitial(std::function<void()> closed) override;
    void ShowRewarded(std::function<void(engine::RewardedResult)> done) override;
    void SetBannerVisible(bool visible) override;
    void SetRewardedPays(bool pays) override { rewardedPays_ = pays; }

    void Update() override;
    void OnDestroy() override;

    bool bannerShown() const;
    bool cardShown() const { return showing_ != Card::None; }
    // Whole seconds left on the rewarded card's countdown (0 once it ran to its end).
    int secondsLeft() const;

  private:
    enum class Card { None, Interstitial, Rewarded };

    void Build();
    void BuildBanner(engine::Transform* screen);
    void BuildCard(engine::Transform* screen);
    void Open(Card card);
    void Close();
    void ShowCountdown();

    engine::GameObject* banner_ = nullptr;
    engine::GameObject* card_ = nullptr;
    engine::GameObject* rewardedPart_ = nullptr;
    engine::GameObject* interstitialPart_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Image* progress_ = nullptr;
    engine::GameObject* paidMark_ = nullptr;
    Card showing_ = Card::None;
    float shownFor_ = 0;
    bool rewardedPays_ = true;
    std::function<void()> interstitialClosed_;
    std::function<void(engine::RewardedResult)> rewardedDone_;
};

}  // namespace content
