/*
 * Draws the adverts of the ad service on one canvas that outlives the scenes: a banner, and a card
 * whose interstitial and rewarded parts share a close button and a clock. A show call stores its
 * callback and goes through Open, Update advances the clock, and Close hides the card and reports
 * back. The showing_ field ties these together: the game is held from the moment it leaves None
 * until it returns there.
 */
#include "content/ads/AdCards.h"

#include <cmath>
#include <string>

#include "content/hud/HudLook.h"
#include "core/GamePause.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr int kAboveEveryScene = 1000;
const Color kBannerColor{0.96f, 0.96f, 0.98f, 1};
const Color kCardColor{0.12f, 0.13f, 0.18f, 1};
const Color kAdBadge{0.98f, 0.76f, 0.18f, 1};

Transform* T(GameObject* object) {
    return &object->transform();
}

// The small "AD" mark every advert carries.
void AdBadge(Transform* parent, Vector2 anchor, Vector2 at) {
    Image* badge = L::Box(parent, "AdBadge", anchor, at, {92, 52}, kAdBadge, 12);
    badge->raycastTarget = false;
    L::Label(T(badge->gameObject()), "Text", "AD", kCentre, {0, 1}, {84, 46}, 32, L::kInk);
}

}  // namespace

AdCards* AdCards::Install() {
    GameObject* root = GameObject::Create("AdCards");
    GameObject::DontDestroyOnLoad(root);
    auto* screen = root->AddComponent<engine::RectTransform>();
    screen->SetSizeDelta(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    screen->SetAnchoredPosition({0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder = kAboveEveryScene;
    auto* cards = root->AddComponent<AdCards>();
    cards->Build();
    // Handed over last, because the show calls use the card's parts without null checks and so
    // need Build to have run.
    engine::Services::Ads().SetOverlay(cards);
    return cards;
}

void AdCards::Build() {
    BuildBanner(&transform());
    BuildCard(&transform());
}

// A sample advert for a tool set; the strip keeps the touches that land on it.
void AdCards::BuildBanner(Transform* screen) {
    // Anchored to the bottom edge and raised by half its height: with a height of 150 the centre
    // lies at 75 and the strip spans 0 to 150.
    banner_ = L::Node(screen, "AdBanner", kBottom, {0, kBannerHeight / 2}, {1080, kBannerHeight});
    auto* strip = banner_->AddComponent<Image>();
    strip->color = kBannerColor;
    Transform* b = T(banner_);
    Image* icon = L::Box(b, "AppIcon", {0, 0.5f}, {90, 0}, {112, 112}, L::kOrange, 26);
    icon->raycastTarget = false;
    L::Icon(T(icon->gameObject()), "Icon", "Hammer", kCentre, {0, 0}, 84, L::kWhite);
    for (int s = 0; s < 5; ++s) L::Icon(b, "Star", "star", {0, 0.5f}, {190 + 44.0f * s, -26}, 38, L::kGold);
    L::Label(b, "Name", "TOOLBOX PRO", {0, 0.5f}, {330, 24}, {300, 56}, 40, L::kInk,
             engine::TextAnchor::MiddleLeft);
    Image* install = L::Box(b, "Install", {1, 0.5f}, {-170, 0}, {220, 92}, L::kGreen, 46);
    install->raycastTarget = false;
    L::Icon(T(install->gameObject()), "Icon", "next", kCentre, {0, 0}, 60, L::kWhite);
    AdBadge(b, {0, 1}, {60, -26});
    // Stays hidden until the ad service asks for it through SetBannerVisible.
    banner_->SetActive(false);
}

void AdCards::BuildCard(Transform* screen) {
    card_ = L::Stretched(screen, "AdCard");
    auto* black = card_->AddComponent<Image>();
    black->color = Color(0, 0, 0, 0.92f);  // also keeps every touch from the game below
    GameObject* panel = L::Panel(T(card_), "Panel", kCentre, {0, 0}, {900, 1400}, kCardColor, 48);
    Transform* p = T(panel);
    AdBadge(p, {0, 1}, {80, -60});

    // Both parts fill the same area of the panel; Open activates one and hides the other.
    interstitialPart_ = L::Node(p, "Interstitial", kCentre, {0, 0}, {900, 1400});
    Transform* i = T(interstitialPart_);
    Image* art = L::Box(i, "Art", kCentre, {0, 150}, {640, 640}, L::kBlue, 60);
    art->raycastTarget = false;
    L::Icon(T(art->gameObject()), "Icon", "Wheel", kCentre, {0, 0}, 460, L::kWhite);
    L::Label(i, "Name", "RACE KING", kCentre, {0, -280}, {800, 110}, 84, L::kGold);
    // Five stars 80 apart, from -160 to 160, so the row is centred on the panel.
    for (int s = 0; s < 5; ++s) L::Icon(i, "Star", "star", kCentre, {-160 + 80.0f * s, -390}, 66, L::kGold);

    rewardedPart_ = L::Node(p, "Rewarded", kCentre, {0, 0}, {900, 1400});
    Transform* r = T(rewardedPart_);
    L::Icon(r, "Video", "video", kCentre, {0, 260}, 360, L::kOrange);
    countdown_ = L::Label(r, "Countdown", "", kCentre, {0, -40}, {400, 200}, 160, L::kWhite);
    Image* track = L::Box(r, "Track", kCentre, {0, -230}, {700, 44}, L::kTrack, 22);
    track->raycastTarget = false;
    // The fill has the size of its track and is revealed from the left, so an amount of 0.5 shows
    // the left 350 of its 700 pixels.
    GameObject* fill = L::Node(T(track->gameObject()), "Fill", kCentre, {0, 0}, {700, 44});
    progress_ = fill->AddComponent<Image>();
    progress_->type = Image::Type::Filled;
    progress_->fillMethod = Image::FillMethod::Horizontal;
    progress_->fillOrigin = Image::Left;
    progress_->color = L::kGreen;
    progress_->raycastTarget = false;
    Image* paid = L::Box(r, "Paid", kCentre, {0, -400}, {150, 150}, L::kGreen, 75);
    paid->raycastTarget = false;
    L::Icon(T(paid->gameObject()), "Check", "check", kCentre, {0, 0}, 110, L::kWhite);
    paidMark_ = paid->gameObject();

    // One button serves both kinds of card, so Close has to look at showing_ to know which
    // callback to run.
    close_ = L::RoundButton(p, "AdClose", {1, 1}, {-80, -80}, 110, Color(1, 1, 1, 0.9f), "close");
    close_->onClick.Add(this, [this] { Close(); });
    // The button is almost white, so its icon is tinted dark to stand out.
    if (auto* icon = close_->transform().Find("Icon"))
        icon->gameObject()->GetComponent<Image>()->color = L::kInk;
    card_->SetActive(false);
}

void AdCards::SetBannerVisible(bool visible) {
    if (banner_) banner_->SetActive(visible);
}

bool AdCards::bannerShown() const {
    return banner_ && banner_->activeSelf();
}

void AdCards::ShowInterstitial(std::function<void()> closed) {
    interstitialClosed_ = std::move(closed);
    Open(Card::Interstitial);
}

void AdCards::ShowRewarded(std::function<void(engine::RewardedResult)> done) {
    rewardedDone_ = std::move(done);
    Open(Card::Rewarded);
}

void AdCards::Open(Card card) {
    // The hold is taken only when no card was up. Going straight from one card to another keeps
    // the first hold, which matches the single Release in Close.
    if (showing_ == Card::None) GamePause::Hold();
    showing_ = card;
    shownFor_ = 0;
    interstitialPart_->SetActive(card == Card::Interstitial);
    rewardedPart_->SetActive(card == Card::Rewarded);
    // The parent of the fill is the track, so this hides the whole bar when the video pays
    // nothing.
    progress_->gameObject()->transform().parent()->gameObject()->SetActive(rewardedPays_);
    // A rewarded card can be closed from the start, at the price of the reward. An interstitial
    // starts without the button, and Update brings it in after three seconds.
    close_->gameObject()->SetActive(card == Card::Rewarded);
    card_->SetActive(true);
    // Refreshes the text, bar and paid mark right away, so nothing is left over from the previous
    // video.
    ShowCountdown();
}

int AdCards::secondsLeft() const {
    if (showing_ != Card::Rewarded || !rewardedPays_) return 0;
    // Rounds up, so the count shows 5 just after the start and 1 at 4.5 seconds. The clock keeps
    // running past the end: at 6.5 seconds the rounded value is -1, which the lower bound turns
    // into 0.
    return std::max(0, static_cast<int>(std::ceil(kRewardedLength - shownFor_)));
}

void AdCards::ShowCountdown() {
    bool ended = rewardedPays_ && shownFor_ >= kRewardedLength;
    countdown_->text = rewardedPays_ && !ended ? std::to_string(secondsLeft()) : "";
    progress_->SetFillAmount(rewardedPays_ ? shownFor_ / kRewardedLength : 0);
    paidMark_->SetActive(ended);
}

void AdCards::Update() {
    if (showing_ == Card::None) return;
    // Unscaled time keeps the card's clock going whatever the game's time scale is while it is
    // held.
    shownFor_ += engine::Time::unscaledDeltaTime();
    if (showing_ == Card::Interstitial) {
        close_->gameObject()->SetActive(shownFor_ >= kInterstitialCloseAfter);
        return;
    }
    ShowCountdown();
}

// The card's close button: an interstitial closes; a rewarded video pays only once it ran to its end.
void AdCards::Close() {
    Card closing = showing_;
    if (closing == Card::None) return;
    // Must be worked out before the callback runs, since a new card would reset the clock. A video
    // that does not pay never counts as watched, however long it was open.
    bool watched = rewardedPays_ && shownFor_ >= kRewardedLength;
    // The state is reset and the hold released before the callback, so a callback that opens
    // another card finds None and takes a fresh hold.
    showing_ = Card::None;
    card_->SetActive(false);
    GamePause::Release();
    if (closing == Card::Interstitial) {
        // Moved out and cleared before the call; otherwise clearing afterwards would wipe a
        // callback stored by a card opened from within it.
        auto closed = std::move(interstitialClosed_);
        interstitialClosed_ = nullptr;
        if (closed) closed();
        return;
    }
    auto done = std::move(rewardedDone_);
    rewardedDone_ = nullptr;
    if (done) done(watched ? engine::RewardedResult::Finished : engine::RewardedResult::Skipped);
}

void AdCards::OnDestroy() {
    // A card that is still up owns a hold on the game, which has to be given back here because
    // Close will not run any more.
    if (showing_ != Card::None) GamePause::Release();
    showing_ = Card::None;
    // The service must not keep a pointer to a component that is going away.
    engine::Services::Ads().SetOverlay(nullptr);
}

}  // namespace content
