/*
 * Lays out the sale's screen under one canvas and stores the widgets the sale works with in fields
 * of the AuctionManager, while clicks go the other way, to its member functions. The bidder card,
 * the offer buttons and the claim panel hang under one panel node, which also carries the
 * Animator. The offer buttons and the claim panel take the same rectangle at the panel's foot, and
 * the claim panel starts hidden. The movements are registered last, because they need both the
 * Animator and the finished card.
 */
#include "content/auction/AuctionPanels.h"

#include <cmath>

#include "ads/RwButton2FABTimerBut.h"
#include "ads/RwButtonAB.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/ClaimAmountLabel.h"
#include "content/auction/RewardButtonDesigns.h"
#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "trading/AuctionManager.h"
#include "ui/ButtonEffectX.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
// The closing slide starts from this height too, so placing the panel by another number would make
// it jump when it closes.
constexpr float kPanelY = 580;  // the offer panel's centre above the bottom edge, clear of the banner
const Color kCard{0.13f, 0.16f, 0.24f, 0.96f};
const Color kBubble{1, 1, 1, 1};
const Color kBubbleLower{1, 0.86f, 0.84f, 1};

template <typename Handler>
void OnClick(engine::Button* button, AuctionManager* sale, Handler handler) {
    button->onClick.Add(sale, [sale, handler] { (sale->*handler)(); });
}

}  // namespace

void AuctionPanels::Build(engine::Transform* canvas, AuctionManager* sale) {
    TopBar(canvas, sale);
    SoldStamp(canvas, sale);
    GameObject* panel = L::Node(canvas, "OfferPanel", kBottom, {0, kPanelY}, {1020, 860});
    L::Box(&panel->transform(), "Back", kBottom, {0, 280}, {1020, 560}, Color(0.05f, 0.06f, 0.1f, 0.6f), 44);
    sale->anim = panel->AddComponent<engine::Animator>();
    BidderCard(&panel->transform(), sale);
    OfferButtons(&panel->transform(), sale);
    ClaimArea(&panel->transform(), sale);
    // Find goes by node name, so this text has to match the name the card is created with.
    AnimateOfferPanel(sale, panel->transform().Find("BidderCard"));
}

void AuctionPanels::TopBar(engine::Transform* canvas, AuctionManager* sale) {
    GameObject* money = L::Panel(canvas, "MoneyBar", kTop, {0, -120}, {600, 120}, L::kPanel, 60);
    GameObject* coin = L::Node(&money->transform(), "Coin", {0, 0.5f}, {62, 0}, {92, 92});
    auto* coinImage = coin->AddComponent<Image>();
    coinImage->sprite = AuctionArt::Coin();
    coinImage->raycastTarget = false;
    sale->totalMoney =
        L::Label(&money->transform(), "TotalMoney", "$0", kMiddle, {36, 2}, {440, 96}, 66, L::kGold);
    GameObject* value =
        L::Panel(canvas, "CarValue", kTop, {0, -248}, {520, 76}, Color(0.05f, 0.06f, 0.1f, 0.55f), 38);
    sale->carValueText = L::Label(&value->transform(), "CarValueText", "", kMiddle, {0, 0}, {480, 64}, 40);
}

// The red box shows as a border of 20 round the white one: (520 - 480) / 2 across and (170 - 130)
// / 2 down. The tilt of 10 degrees is set on the parent node, so boxes and text turn together. The
// stamp starts inactive and goes to the sale as nextButton.
void AuctionPanels::SoldStamp(engine::Transform* canvas, AuctionManager* sale) {
    GameObject* stamp = L::Node(canvas, "SoldStamp", {0.5f, 0.66f}, {0, 0}, {520, 170});
    L::Box(&stamp->transform(), "Rim", kMiddle, {0, 0}, {520, 170}, L::kRed, 30);
    L::Box(&stamp->transform(), "Inner", kMiddle, {0, 0}, {480, 130}, Color(1, 1, 1, 0.95f), 22);
    L::Translated(&stamp->transform(), "Text", 49, "Sold", kMiddle, {0, 2}, {460, 120}, 96, L::kRed);
    stamp->transform().SetLocalEulerAngles({0, 0, 10});
    stamp->SetActive(false);
    sale->nextButton = stamp;
}

void AuctionPanels::BidderCard(engine::Transform* panel, AuctionManager* sale) {
    GameObject* card = L::Panel(panel, "BidderCard", kTop, {0, -175}, {1000, 350}, kCard, 44);
    engine::Transform* c = &card->transform();

    GameObject* ring = L::Node(c, "PortraitRing", {0, 0.5f}, {175, 22}, {270, 270});
    auto* ringImage = ring->AddComponent<Image>();
    ringImage->sprite = engine::Sprite::Circle(135);
    ringImage->color = L::kGold;
    ringImage->raycastTarget = false;
    GameObject* portrait = L::Node(&ring->transform(), "Avatar", kMiddle, {0, 0}, {246, 246});
    sale->avatarImage = portrait->AddComponent<Image>();
    sale->avatarImage->preserveAspect = true;
    sale->avatarImage->raycastTarget = false;
    GameObject* chip = L::Panel(c, "OfferCount", {0, 0}, {175, 50}, {230, 62}, L::kBlue, 31);
    sale->offersCountText = L::Label(&chip->transform(), "Text", "", kMiddle, {0, 0}, {210, 54}, 34);

    Image* bubble = L::Box(c, "TalkCloud", {1, 0.5f}, {-335, 0}, {610, 290}, kBubble, 46);
    sale->talkCloud = bubble;
    sale->talkColors = {kBubble, kBubbleLower};
    engine::Transform* b = &bubble->transform();
    sale->hiText =
        L::Label(b, "HiText", "", {0, 1}, {150, -58}, {240, 70}, 48, L::kInk, engine::TextAnchor::MiddleLeft);
    sale->offerValueText = L::Label(b, "OfferValue", "", kMiddle, {0, -26}, {570, 150}, 74, L::kInk,
                                    engine::TextAnchor::MiddleCenter);

    // Both profit lines hang on the panel and not on the card, so they stay in place while the
    // card slides out and in.
    sale->toolProfitText = L::Label(panel, "ToolProfit", "", kTop, {0, -395}, {940, 60}, 42);
    sale->profitText = L::Label(panel, "Profit", "", kTop, {0, -455}, {940, 66}, 48, L::kGreen);
}

void AuctionPanels::OfferButtons(engine::Transform* panel, AuctionManager* sale) {
    GameObject* area = L::Node(panel, "OfferButtonArea", kBottom, {0, 190}, {1000, 380});
    sale->offerButtonArea = area;
    engine::Transform* a = &area->transform();
    OnClick(L::PillButton(a, "SellButton", kTop, {-248, -85}, {460, 160}, L::kGreen, 13, "Sell", "check"),
            sale, &AuctionManager::Sell);
    engine::Button* next =
        L::PillButton(a, "NextOfferButton", kTop, {248, -85}, {460, 160}, L::kBlue, 14, "Next offer", "next");
    OnClick(next, sale, &AuctionManager::NextOffer);
    sale->nextOfferBtn = next->gameObject();
    // Same place, size and caption as the live button, so switching the two objects looks like one
    // button turning grey.
    engine::Button* greyed = L::PillButton(a, "NextOfferDisabled", kTop, {248, -85}, {460, 160}, L::kGrey, 14,
                                           "Next offer", "next");
    greyed->interactable = false;
    greyed->gameObject()->SetActive(false);
    sale->nextOfferDisableButton = greyed->gameObject();

    // Narrower than the panel: the pulse scales the button up by a fifth.
    GameObject* best = L::Node(a, "BestOfferButton", kBottom, {0, 95}, {820, 160});
    // At its largest the button is 820 * 1.2 = 984 wide, still within the 1000 of its area.
    auto* rewarded = best->AddComponent<RwButtonAB>();
    RewardButtonDesigns::Look look{{820, 160}, L::kGold, 15, "Best offer"};
    rewarded->testObjs = RewardButtonDesigns::BuildAll(&best->transform(), look);
    for (GameObject* design : rewarded->testObjs) {
        OnClick(design->GetComponent<engine::Button>(), sale, &AuctionManager::GetBestPick);
        design->SetActive(false);
    }
}

void AuctionPanels::ClaimArea(engine::Transform* panel, AuctionManager* sale) {
    GameObject* area = L::Node(panel, "MultiplierArea", kBottom, {0, 190}, {1000, 380});
    sale->MultiplierArea = area;
    engine::Transform* a = &area->transform();
    GameObject* claim = L::Node(a, "ClaimButton", kTop, {0, -125}, {820, 170});
    auto* rewarded = claim->AddComponent<RwButton2FABTimerBut>();
    // The last value asks for a second line, which is what makes the designs fill redText; the
    // labels collected below depend on it.
    RewardButtonDesigns::Look look{{820, 170}, L::kOrange, 16, "Claim x3", true};
    rewarded->testObjs = RewardButtonDesigns::BuildAll(&claim->transform(), look);
    rewarded->secondObj = RewardButtonDesigns::Timer(&claim->transform(), look);
    // Works on a copy: the timer design needs the same wiring as the others but has to stay out of
    // testObjs, which lists the variants alone.
    std::vector<GameObject*> designs = rewarded->testObjs;
    designs.push_back(rewarded->secondObj);
    auto* amount = claim->AddComponent<ClaimAmountLabel>();
    amount->sale = sale;
    for (GameObject* design : designs) {
        OnClick(design->GetComponent<engine::Button>(), sale, &AuctionManager::GetSellMultiplier);
        amount->labels.push_back(design->GetComponent<ButtonEffectX>()->redText);
        design->SetActive(false);
    }

    GameObject* no = L::Node(a, "NoThanks", kBottom, {0, 80}, {520, 100});
    auto* hit = no->AddComponent<Image>();
    hit->color = Color(1, 1, 1, 0);
    auto* button = no->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    OnClick(button, sale, &AuctionManager::NoThanksSell);
    L::Translated(&no->transform(), "Text", 17, "No, thanks", kMiddle, {0, 0}, {500, 90}, 46,
                  Color(1, 1, 1, 0.8f));
    L::Box(&no->transform(), "Underline", kMiddle, {0, -38}, {240, 4}, Color(1, 1, 1, 0.6f), 0);
    // Hidden separately from the area, so showing the claim panel does not bring up the refusal
    // with it; this node needs its own SetActive.
    no->SetActive(false);
    sale->NoThanks = no;
    area->SetActive(false);
}

// "nextOffer" flips for every new bidder: the card leaves to the left and the next one comes in
// from the right, crossing the middle when the sale writes the new offer. "close" takes the panel
// off the screen once the car is sold.
void AuctionPanels::AnimateOfferPanel(AuctionManager* sale, engine::Transform* card) {
    auto* cardRect = card->gameObject()->GetComponent<engine::RectTransform>();
    // Read once, while the card stands still. Swaps are offset from this value, so repeating them
    // does not add up to a drift.
    Vector2 rest = cardRect->anchoredPosition();
    // The first half moves out with x = -1150 * (2t)^2: t = 0.25 gives -287.5. At t = 0.5 the card
    // jumps from near -1150 to +1150, more than its own width of 1000 from its place on either
    // side, and the second half brings it back to 0. OutBack runs past 1 before settling, so the
    // card slips a little to the left of its place and returns.
    auto swap = [cardRect, rest](float t) {
        float x = t < 0.5f ? -1150 * engine::EaseCurve::Evaluate(engine::Ease::InQuad, t * 2)
                           : 1150 * (1 - engine::EaseCurve::Evaluate(engine::Ease::OutBack, (t - 0.5f) * 2));
        cardRect->SetAnchoredPosition({rest.x + x, rest.y});
    };
    sale->anim->OnBool("nextOffer", true, 0.8f, swap);
    // The same movement on both edges lets the sale flip the flag per bidder without resetting it.
    sale->anim->OnBool("nextOffer", false, 0.8f, swap);
    auto* panelRect = sale->anim->GetComponent<engine::RectTransform>();
    // InBack dips below 0 first, so the panel rises slightly before it falls. It ends at 580 -
    // 1100 = -520, and as half its height of 860 is 430, its top then lies 90 below the screen's
    // edge.
    sale->anim->OnBool("close", true, 0.5f, [panelRect](float t) {
        panelRect->SetAnchoredPosition(
            {0, kPanelY - 1100 * engine::EaseCurve::Evaluate(engine::Ease::InBack, t)});
    });
}

}  // namespace content
