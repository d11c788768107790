/*
 * Builds the purchase hub's overlay and leaves its pieces in the hub's fields and in
 * PurchaseSceneParts, where other code can reach them. Taps on the arrows, the buy button and the
 * developer button go straight to hub methods, through listeners registered under the hub. Amounts
 * start as "$0" and have to be filled in from outside. Later siblings draw over earlier ones, so
 * the order in Build is also the stacking order. FadePanel is not part of Build: it covers only
 * what is already on the canvas, so it belongs after the rest.
 */
#include "content/purchase/PurchaseHud.h"

#include <memory>
#include <string>

#include "content/auction/AuctionArt.h"
#include "content/hud/HudLook.h"
#include "content/purchase/LockedCarNote.h"
#include "content/purchase/PurchaseArt.h"
#include "content/purchase/PurchaseSceneHooks.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "trading/PurchaseManager.h"
#include "ui/DeveloperMode.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

const Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kMoneyGold{1, 0.83f, 0.25f, 1};

Transform* T(GameObject* o) {
    return &o->transform();
}

// Makes a square picture that lets taps through; a caller that wants them must turn raycastTarget
// back on, as SwipeHints does.
Image* Picture(Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite, Vector2 anchor,
               Vector2 position, float size, Color color = L::kWhite) {
    GameObject* object = L::Node(parent, name, anchor, position, {size, size});
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

void PurchaseHud::Build(Transform* canvas, PurchaseManager* hub, PurchaseSceneParts& parts) {
    SwipeHints(canvas, hub);
    MoneyBar(canvas, hub);
    OwnedBadge(canvas, hub);
    LockNote(canvas, hub);

    // An empty frame at this point, handed over twice: as an object to the hub and as a transform
    // to the scene parts.
    GameObject* gift = L::Node(canvas, "GiftBox", {1, 1}, {-140, -300}, {220, 220});
    hub->giftBox = gift;
    parts.giftBox = T(gift);
    GameObject* side = L::Node(canvas, "SideButtons", {0, 0}, {110, 1340}, {160, 320});
    parts.sideButtons = T(side);

    // Both stand clear of the advert banner along the bottom edge.
    GameObject* area = L::Node(canvas, "ButtonArea", kBottom, {0, 310}, {1080, 420});
    SumCard(T(area), hub);
    BuyButton(T(area), hub);
    parts.buttonArea = area;
    // Reads the field that BuyButton has just set, so it must come after that call.
    parts.buyButton = hub->buyButton->gameObject();

    GameObject* upgrade = L::Node(canvas, "UpgradeArea", {0, 0}, {150, 680}, {300, 300});
    hub->UpgradeArea = upgrade;
    parts.upgradeArea = T(upgrade);

    DeveloperShortcut(canvas, hub);
    // Created last here, so whatever goes into it lies over the rest of the overlay.
    GameObject* shop = L::Stretched(canvas, "ShopLayer");
    parts.shopLayer = T(shop);
}

void PurchaseHud::MoneyBar(Transform* canvas, PurchaseManager* hub) {
    GameObject* bar = L::Panel(canvas, "MoneyBar", kTop, {0, -110}, {560, 120}, L::kPanel, 60);
    Picture(T(bar), "Coin", AuctionArt::Coin(), {0, 0.5f}, {66, 0}, 92);
    hub->moneyText = L::Label(T(bar), "MoneyText", "$0", kCentre, {36, 2}, {420, 100}, 64, kMoneyGold);

    GameObject* spend = L::Panel(canvas, "SpendBar", kTop, {0, -222}, {400, 76}, L::kTrack, 38);
    Picture(T(spend), "Wallet", PurchaseArt::Wallet(), {0, 0.5f}, {46, 0}, 58);
    hub->crediText = L::Label(T(spend), "CrediText", "$0", kCentre, {26, 1}, {300, 64}, 40, L::kGreen);
}

// money − next wreck = what is left to spend in the shop.
void PurchaseHud::SumCard(Transform* area, PurchaseManager* hub) {
    GameObject* card = L::Panel(area, "PriceCard", kTop, {0, -52}, {980, 104}, L::kPanel, 30);
    // Each cell carries the address of a hub field, and the loop stores the new label through it.
    // A further amount needs only another row and room on the card.
    struct Cell {
        const char* name;
        float x;
        std::shared_ptr<engine::Sprite> icon;
        Color color;
        engine::Text** text;
    } cells[] = {{"TotalMoney", -330, AuctionArt::Coin(), kMoneyGold, &hub->totalMoney},
                 {"NextCar", 0, PurchaseArt::Car(), L::kWhite, &hub->nextCar},
                 {"TotalCard", 330, PurchaseArt::Wallet(), L::kGreen, &hub->totalCard}};
    for (const Cell& cell : cells) {
        Picture(T(card), "Icon", cell.icon, kCentre, {cell.x - 105, 0}, 56);
        *cell.text = L::Label(T(card), cell.name, "$0", kCentre, {cell.x + 30, 1}, {220, 70}, 40, cell.color);
    }
    // The cells stand at -330, 0 and 330, so the signs at -165 and 165 fall halfway between them.
    L::Label(T(card), "Minus", "-", kCentre, {-165, 3}, {40, 70}, 48, L::kGrey);
    L::Label(T(card), "Equals", "=", kCentre, {165, 3}, {40, 70}, 48, L::kGrey);
}

// The caption is the button's first child; the wreck's price sits under it.
void PurchaseHud::BuyButton(Transform* area, PurchaseManager* hub) {
    // Comes before the button and sits 12 lower, so only its lower edge shows. The radius of 88 is
    // half the height of 176, which makes the ends fully round, and the button's face must keep
    // the same radius to match.
    Image* shadow = L::Box(area, "BuyShadow", kTop, {0, -262}, {760, 176}, L::kShadow, 88);
    shadow->raycastTarget = false;
    GameObject* root = L::Node(area, "BuyButton", kTop, {0, -250}, {760, 176});
    auto* face = root->AddComponent<Image>();
    face->sprite = engine::Sprite::RoundedRect(88);
    face->type = Image::Type::Sliced;
    face->color = L::kGreen;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->disabledColor = Color(0.62f, 0.64f, 0.68f, 1);
    // Must be created before the icon to remain the button's first child.
    L::Translated(T(root), "Text", 34, "Buy", kCentre, {40, 4}, {520, 120}, 84);
    Picture(T(root), "Icon", PurchaseArt::Car(), {0, 0.5f}, {130, 4}, 110);
    button->onClick.Add(hub, [hub] { hub->BuyCarButton(); });
    hub->buyButton = button;
}

void PurchaseHud::OwnedBadge(Transform* canvas, PurchaseManager* hub) {
    GameObject* badge = L::Panel(canvas, "UnlockImage", kCentre, {0, -110}, {330, 92}, L::kGreen, 46);
    Picture(T(badge), "Check", PurchaseArt::Check(), {0, 0.5f}, {52, 0}, 62);
    L::Translated(T(badge), "Owned", 35, "Owned", kCentre, {28, 2}, {230, 80}, 46);
    // Starts hidden; the hub holds it in unlockImage to switch it on.
    badge->SetActive(false);
    hub->unlockImage = badge;
}

// The arrows browse one car, as a swipe does.
// Where the "Owned" badge goes, for a car that cannot be bought yet.
void PurchaseHud::LockNote(Transform* canvas, PurchaseManager* hub) {
    // Clear of the upgrade button at its lower left.
    GameObject* spot = L::Node(canvas, "LockedCarSpot", kCentre, {40, -90}, {640, 150});
    GameObject* note = L::Panel(T(spot), "LockedCarNote", kCentre, {0, 0}, {640, 150}, L::kPanel, 40);
    Picture(T(note), "Padlock", AuctionArt::Lock(), {0, 0.5f}, {62, 0}, 80);
    // The component sits on the spot and not on the note it switches. On the note itself, its
    // Update would stop as soon as it hid the note, and nothing would bring the note back.
    auto* look = spot->AddComponent<LockedCarNote>();
    look->hub = hub;
    look->note = note;
    // Empty until LockedCarNote first shows the note and writes the car's price.
    look->price = L::Label(T(note), "Price", "", kCentre, {44, 30}, {520, 64}, 52, kMoneyGold);
    // Both reasons take the same place under the price, which works because LockedCarNote turns
    // one off whenever it turns the other on.
    look->restoreBefore = L::Translated(T(note), "RestoreBefore", LockedCarNote::kRestoreBeforeText,
                                        "Restore the cars before it first", kCentre, {44, -34}, {520, 56}, 34)
                              ->gameObject();
    look->notEnoughMoney = L::Translated(T(note), "NotEnoughMoney", LockedCarNote::kNotEnoughMoneyText,
                                         "Not enough money", kCentre, {44, -34}, {520, 56}, 34)
                               ->gameObject();
    note->SetActive(false);
}

void PurchaseHud::SwipeHints(Transform* canvas, PurchaseManager* hub) {
    // The side doubles as the sign of the position: -1 puts the arrow at -460 and 1 at 460.
    for (int side : {-1, 1}) {
        Image* chevron = Picture(canvas, side < 0 ? "SwipeLeft" : "SwipeRight", PurchaseArt::Chevron(),
                                 kCentre, {side * 460.0f, 120}, 140, Color(1, 1, 1, 0.7f));
        // The chevron is painted pointing left, so the right one takes half a turn.
        if (side > 0) chevron->transform().SetLocalEulerAngles({0, 0, 180});
        // Picture switched this off, but the arrow's button needs its graphic to catch taps.
        chevron->raycastTarget = true;
        auto* arrow = chevron->gameObject()->AddComponent<engine::Button>();
        arrow->targetGraphic = chevron;
        if (side < 0)
            arrow->onClick.Add(hub, [hub] { hub->BrowsePrevious(); });
        else
            arrow->onClick.Add(hub, [hub] { hub->BrowseNext(); });
    }
    // Only a hint: it stays off for raycasts, so a swipe that starts on it is not caught by the
    // picture.
    Picture(canvas, "SwipeHand", PurchaseArt::Swipe(), kCentre, {0, -260}, 120, Color(1, 1, 1, 0.5f));
}

void PurchaseHud::DeveloperShortcut(Transform* canvas, PurchaseManager* hub) {
    // Outside developer mode nothing is created and hub->hileButton is left as it was, so code
    // using that field must allow for there being no button.
    if (!DeveloperMode::enabled()) return;
    engine::Button* hile = L::RoundButton(canvas, "HileButton", {1, 0}, {-90, 600}, 100, L::kOrange, "star");
    hile->onClick.Add(hub, [hub] { hub->Hile(); });
    hub->hileButton = hile;
}

// Lays a full-screen panel over the canvas that clears in 0.45 seconds and then switches itself
// off. Only the alpha is changed: it is 1 - t, so at t = 0.25 the panel is still three quarters
// opaque.
void PurchaseHud::FadePanel(Transform* canvas, PurchaseManager* hub) {
    GameObject* panel = L::Stretched(canvas, "DarkPanel");
    auto* image = panel->AddComponent<Image>();
    // The screen below can take taps while the panel is still fading.
    image->raycastTarget = false;
    auto* animator = panel->AddComponent<engine::Animator>();
    // The parameter is declared before OnBool and SetBool refer to it by the same name.
    animator->AddParameter("fade");
    animator->OnBool(
        "fade", true, 0.45f, [image](float t) { image->color.a = 1 - t; },
        [panel] { panel->SetActive(false); });
    animator->SetBool("fade", true);  // plays once the hub enables the animator
    hub->anm_darkPanel = animator;
}

}  // namespace content
