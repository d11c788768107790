/*
 * Builds the whole tool shop in code and wires it to a PhysicsShopManager, which Build returns.
 * The manager sits on a root object that stays active, while the panel below it, with dimmer and
 * sheet, is switched on and off by the slide animations. Sheet fills in the money chip, cards,
 * covers, money video and info cloud, each handing the manager the objects it has to control.
 * Buttons call the manager's methods, and the manager's "open" flag drives the slides. The hub's
 * open button and side buttons are added only where the caller gives a place for them.
 */
#include "content/shop/ToolShopPanel.h"

#include <memory>
#include <string>

#include "ads/RwButtonAB.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/RewardButtonDesigns.h"
#include "content/garage/OfferCars.h"
#include "content/hud/HudLook.h"
#include "content/shop/SpendableMoneyText.h"
#include "content/shop/ToolCard.h"
#include "core/GameData.h"
#include "core/ValueConverter.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/BoolSO.h"
#include "ui/StringSO.h"
#include "upgrades/PhysicsShopManager.h"
#include "upgrades/PhysicsUI.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr float kSheetWidth = 1040, kSheetHeight = 1760;
// A row step of 352 leaves 12 between cards 340 high, and columns at 252 either side of the centre
// leave 14 between cards 490 wide.
constexpr float kGridTop = -170, kRowStep = 352, kColumnX = 252;
const Color kSheetColor{0.08f, 0.1f, 0.16f, 0.98f};
const Color kCoverColor{0.04f, 0.05f, 0.08f, 0.9f};
// Shared by the money video and the info cloud, which take turns in this spot below the cards.
constexpr Vector2 kMoneyVideoAt{60, 110}, kMoneyVideoSize{760, 150};

// Two columns, even tools on the left, measured from the top middle to the card's centre. Tool 5
// lands in the right column of the third row: x 252, y -170 - 704 - 170 = -1044.
Vector2 CardPosition(int tool) {
    return {tool % 2 == 0 ? -kColumnX : kColumnX,
            kGridTop - kRowStep * static_cast<float>(tool / 2) - ToolCard::kHeight / 2};
}

// One shared flag and caption per run: the money video button reads them.
BoolSO& RewardInteractive() {
    // A function static outlives any one panel, which matters because the shop and the rewarded
    // button keep its address.
    static BoolSO flag;
    return flag;
}
StringSO& RewardCaption() {
    static StringSO caption;
    return caption;
}

void Picture(engine::Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite, Vector2 at,
             float size, Color color = Color(1, 1, 1, 1)) {
    GameObject* object = L::Node(parent, name, kMiddle, at, {size, size});
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->preserveAspect = true;
    image->raycastTarget = false;
}

// Binds a button to a method of the shop that takes no arguments. The raw shop pointer is
// captured, so the shop must still exist when the button is tapped.
template <typename Handler>
void OnClick(engine::Button* button, PhysicsShopManager* shop, Handler handler) {
    button->onClick.Add(shop, [shop, handler] { (shop->*handler)(); });
}

}  // namespace

PhysicsShopManager* ToolShopPanel::Build(const Places& places) {
    GameObject* root = L::Stretched(places.panelLayer, "ToolShop");
    auto* shop = root->AddComponent<PhysicsShopManager>();
    // The manager is filled in before the parts are built, and its animator must be in place
    // before Animate, which reads it from there.
    shop->gameData = places.data;
    shop->audioManager = places.audio;
    shop->settingsManager = places.settings;
    shop->settingCanvas = places.settingCanvas;
    shop->buyButton = places.buyButton;
    shop->buttonArea = places.buttonArea;
    // Both roles get the same balance, so the money pointers inside them lead to the same fields.
    shop->purchaseManager = places.balance;
    shop->licensePurchaseManager = places.balance;
    shop->anim = root->AddComponent<engine::Animator>();

    GameObject* panel = L::Stretched(&root->transform(), "ShopPanel");
    // Animate looks this object up by the name "Dim" to fade it, so the two names must match.
    L::Dim(&panel->transform(), "Dim", 0.7f);
    GameObject* sheet = L::Panel(&panel->transform(), "Sheet", kMiddle, {0, -30}, {kSheetWidth, kSheetHeight},
                                 kSheetColor, 56);
    Sheet(&sheet->transform(), shop, places.data);
    // Has to follow the placing of the sheet, because Animate records the sheet's current position
    // as its resting place.
    Animate(shop, panel, &sheet->transform());
    // Only the panel is hidden, not the root, so the manager and its animator stay on an active
    // object and can open it again.
    panel->SetActive(false);
    if (places.shopButton) OpenButton(places.shopButton, shop);
    if (places.sideButtons) SideButtons(places.sideButtons, shop);
    return shop;
}

void ToolShopPanel::Sheet(engine::Transform* sheet, PhysicsShopManager* shop, GameData* data) {
    L::Translated(sheet, "Title", 23, "Tools", {0, 1}, {250, -78}, {380, 100}, 72, L::kGold);
    GameObject* chip = L::Panel(sheet, "MoneyChip", kTop, {120, -78}, {330, 88}, L::kPanel, 44);
    Picture(&chip->transform(), "Coin", AuctionArt::Coin(), {-124, 0}, 66);
    auto* money = chip->AddComponent<SpendableMoneyText>();
    money->shop = shop;
    // Starts empty; SpendableMoneyText writes the amount on its first Update.
    money->text = L::Label(&chip->transform(), "Text", "", kMiddle, {30, 2}, {230, 70}, 44, L::kGold);
    // The close button and the hub's open button both call ClosePanel, which therefore serves as a
    // toggle.
    OnClick(L::RoundButton(sheet, "CloseButton", {1, 1}, {-80, -78}, 100, L::kRed, "close"), shop,
            &PhysicsShopManager::ClosePanel);

    GameObject* grid = L::Node(sheet, "Cards", kMiddle, {0, 0}, {kSheetWidth, kSheetHeight});
    // Tools are built in number order because the cards add their marks and video buttons to the
    // shop's lists as they go.
    for (int t = 0; t < GameData::kToolCount; ++t)
        ToolCard::Build(&grid->transform(), CardPosition(t), static_cast<PhysicsType>(t), data, shop);
    // Added after the cards and under the same parent, so the covers lie over them and take their
    // taps.
    Covers(&grid->transform(), shop);
    MoneyVideo(sheet, shop, data);
    InfoCloud(sheet, shop);

    // Created last so that the large gain text appears over everything else on the sheet.
    shop->moneyText = L::Label(sheet, "MoneyGain", "", kMiddle, {0, 120}, {900, 200}, 150, L::kGold);
    shop->moneyText->gameObject()->SetActive(false);
}

// The tools that reward boxes still hold: covers 0 and 1 over a whole row of cards, then one card
// each, in the order the boxes open them.
void ToolShopPanel::Covers(engine::Transform* grid, PhysicsShopManager* shop) {
    struct Cover {
        Vector2 at, size;
    };
    // Two columns wide from outer edge to outer edge: 2 * 252 + 490 = 994.
    const float full = 2 * kColumnX + ToolCard::kWidth;
    // Covers 0 and 1 use x 0 to span tools 2 and 3, then 4 and 5; covers 2 and 3 sit on tools 6
    // and 7. Tools 0 and 1 have no cover. Positions come from CardPosition and share the cards'
    // top anchor, so they follow any change to the grid.
    const Cover covers[PhysicsShopManager::kLockCount] = {
        {{0, CardPosition(2).y}, {full, ToolCard::kHeight}},
        {{0, CardPosition(4).y}, {full, ToolCard::kHeight}},
        {CardPosition(6), {ToolCard::kWidth, ToolCard::kHeight}},
        {CardPosition(7), {ToolCard::kWidth, ToolCard::kHeight}},
    };
    for (int i = 0; i < PhysicsShopManager::kLockCount; ++i) {
        // Object names count from 1 while the list counts from 0: "Lock 1" is entry 0 of
        // lockUpgrade.
        Image* cover = L::Box(grid, "Lock " + std::to_string(i + 1), kTop, covers[i].at, covers[i].size,
                              kCoverColor, 34);
        cover->raycastTarget = true;  // the cards below cannot be used
        engine::Transform* c = &cover->transform();
        // Only the 994 wide covers pass this test, as a single card's 490 is not greater than
        // itself. They get larger pictures set further apart.
        bool wide = covers[i].size.x > ToolCard::kWidth;
        Picture(c, "Box", AuctionArt::Box(), {wide ? -90.0f : -50.0f, 0}, wide ? 230.0f : 190.0f);
        Picture(c, "Lock", AuctionArt::Lock(), {wide ? 90.0f : 70.0f, -30}, wide ? 170.0f : 140.0f,
                Color(0.9f, 0.92f, 1, 1));
        shop->lockUpgrade.push_back(cover->gameObject());
    }
}

void ToolShopPanel::MoneyVideo(engine::Transform* sheet, PhysicsShopManager* shop, GameData* data) {
    GameObject* spot = L::Node(sheet, "RewardMoneyButton", {0.5f, 0}, kMoneyVideoAt, kMoneyVideoSize);
    auto* rewarded = spot->AddComponent<RwButtonAB>();
    // The amount is the car's buy price when the panel is built, with a negative price counted as
    // 0 before the unsigned cast.
    RewardCaption().text = "+$" + ValueConverter::Convert(static_cast<uint64_t>(
                                      data->carInfo.carBuyPrice < 0 ? 0 : data->carInfo.carBuyPrice));
    // The caption is an amount, the same in every language: text number 0 keeps only the font.
    RewardButtonDesigns::Look look{kMoneyVideoSize, L::kOrange, 0, RewardCaption().text};
    rewarded->testObjs = RewardButtonDesigns::BuildAll(&spot->transform(), look);
    // All designs get the same handler and start hidden, so whichever one is later shown does the
    // same thing.
    for (GameObject* design : rewarded->testObjs) {
        OnClick(design->GetComponent<engine::Button>(), shop, &PhysicsShopManager::GetEarningMoney);
        design->SetActive(false);
    }
    rewarded->writeFromSO = true;
    rewarded->buttonText = &RewardCaption();
    rewarded->interactiveFromSo = true;
    rewarded->interactiveSO = &RewardInteractive();
    shop->unlockRW = rewarded;
    // The shop holds the very flag the button was given, so a change made through one is seen by
    // the other.
    shop->unlockInteractive = &RewardInteractive();
}

void ToolShopPanel::InfoCloud(engine::Transform* sheet, PhysicsShopManager* shop) {
    GameObject* info = L::Panel(sheet, "InfoButton", {0, 0}, {110, 110}, {110, 110}, L::kBlue, 55);
    Image* face = L::Face(info);
    // The face must accept raycasts, since it is what a tap on this button hits.
    face->raycastTarget = true;
    auto* button = info->AddComponent<engine::Button>();
    button->targetGraphic = face;
    OnClick(button, shop, &PhysicsShopManager::InfoCloud);
    L::Label(&info->transform(), "Mark", "i", kMiddle, {0, 4}, {80, 90}, 72, L::kWhite);
    // The cloud takes the money video's place, which is hidden while the cloud is open, so it
    // covers no card; a tap on it closes it as the info button does.
    GameObject* cloud =
        L::Panel(sheet, "InfoCloud", {0.5f, 0}, kMoneyVideoAt, kMoneyVideoSize, Color(1, 1, 1, 1), 46);
    engine::Transform* c = &cloud->transform();
    L::Translated(c, "Title", 11, "Tool bonus:", kTop, {0, -30}, {700, 46}, 38, L::kInk);
    L::Translated(c, "Text", 63, "Every chosen tool level adds its bonus to every car you sell.", kMiddle,
                  {0, -20}, {720, 90}, 30, L::kInk);
    Image* cloudFace = L::Face(cloud);
    cloudFace->raycastTarget = true;
    auto* closeCloud = cloud->AddComponent<engine::Button>();
    closeCloud->targetGraphic = cloudFace;
    OnClick(closeCloud, shop, &PhysicsShopManager::InfoCloud);
    auto* cloudAnim = cloud->AddComponent<engine::Animator>();
    auto scale = [cloud](float s) { cloud->transform().SetLocalScale({s, s, 1}); };
    // Activates the cloud as it grows; OutBack runs a little past full size before settling at 1.
    cloudAnim->OnBool("open", true, 0.25f, [scale, cloud](float t) {
        cloud->SetActive(true);
        scale(engine::EaseCurve::Evaluate(engine::Ease::OutBack, t));
    });
    // Closing only shrinks the cloud to scale 0 and doesn't deactivate it, so the animator on the
    // same object is not switched off with it.
    cloudAnim->OnBool("open", false, 0.15f, [scale](float t) { scale(1 - t); });
    // Starts the cloud closed in the same way, by size alone.
    scale(0);
    shop->cloudAnim = cloudAnim;
}

void ToolShopPanel::OpenButton(engine::Transform* spot, PhysicsShopManager* shop) {
    engine::Button* open = L::RoundButton(spot, "ShopButton", kMiddle, {0, 20}, 200, L::kOrange, "Hammer");
    OnClick(open, shop, &PhysicsShopManager::ClosePanel);
    L::Translated(&open->transform(), "Caption", 24, "Upgrade", {0.5f, 0}, {0, -8}, {260, 64}, 40, L::kWhite);
    GameObject* badge = L::Node(&open->transform(), "NewUpgrade", {1, 1}, {-26, -26}, {72, 72});
    auto* disc = badge->AddComponent<Image>();
    disc->sprite = engine::Sprite::Circle(36);
    disc->color = L::kRed;
    disc->raycastTarget = false;
    L::Label(&badge->transform(), "Text", "!", kMiddle, {0, 2}, {64, 64}, 50, L::kWhite);
    // Hidden until the shop shows it through newUpgradeIco.
    badge->SetActive(false);
    shop->newUpgradeIco = badge;
}

void ToolShopPanel::SideButtons(engine::Transform* column, PhysicsShopManager* shop) {
    auto side = [column](const char* name, int index, Color color, const char* icon, int text,
                         const char* fallback) {
        // Buttons are 180 apart, at -56, -236 and -416 for index 0 to 2; with a size of 112 that
        // leaves 68 for the caption under each.
        engine::Button* button =
            L::RoundButton(column, name, kTop, {0, -56 - 180.0f * index}, 112, color, icon);
        L::Translated(&button->transform(), "Caption", text, fallback, {0.5f, 0}, {0, -28}, {220, 44}, 28);
        return button;
    };
    OnClick(side("GarageButton", 0, L::kBlue, "Body", 47, "Garage"), shop, &PhysicsShopManager::GarageButton);
    engine::Button* market = side("MarketplaceButton", 1, L::kGreen, "Wheel", 55, "Marketplace");
    // Starts locked; the shop gets the button through marketPlaceBtn and can enable it there.
    market->interactable = false;
    market->onClick.Add(shop, [shop] {
        if (shop->audioManager) shop->audioManager->ClickSound();
        engine::SceneManager::LoadScene("Marketplace");
    });
    shop->marketPlaceBtn = market;
    // The special-car button carries its own face; its first child is the lock over it, taken off
    // when the remote variant offers the car.
    GameObject* special = L::Node(column, "SpecialCarButton", kTop, {0, -56 - 180.0f * 2}, {112, 112});
    auto* face = special->AddComponent<Image>();
    face->sprite = engine::Sprite::Circle(56);
    face->color = L::kGold;
    auto* specialButton = special->AddComponent<engine::Button>();
    specialButton->targetGraphic = face;
    specialButton->interactable = false;
    // The special car stands in the garage.
    OnClick(specialButton, shop, &PhysicsShopManager::GarageButton);
    // The shop keeps the address of this record and not a copy, so the record must live as long as
    // the shop does.
    shop->instagramCarData = &OfferCars::FreshRecord(0);
    GameObject* lock = L::Node(&special->transform(), "Lock", kMiddle, {0, 0}, {112, 112});
    auto* shade = lock->AddComponent<Image>();
    shade->sprite = engine::Sprite::Circle(56);
    shade->color = Color(0.1f, 0.12f, 0.18f, 0.75f);
    shade->raycastTarget = false;
    Picture(&lock->transform(), "Padlock", AuctionArt::Lock(), {0, 0}, 70);
    L::Icon(&special->transform(), "Icon", "star", kMiddle, {0, 0}, 66, L::kWhite);
    L::Translated(&special->transform(), "Caption", 38, "Free", {0.5f, 0}, {0, -28}, {220, 44}, 28);
    // Holds the lock at child 0 even if other children come to be created before it.
    lock->transform().SetAsFirstSibling();
    shop->Instagram = special;
}

// "open" slides the sheet up over the dimmed hub; the buy controls leave as it starts and come
// back once it has gone. The shop takes the next toggle only when a slide has ended.
void ToolShopPanel::Animate(PhysicsShopManager* shop, GameObject* panel, engine::Transform* sheet) {
    auto* sheetRect = sheet->gameObject()->GetComponent<engine::RectTransform>();
    // Captured once, while the sheet is at rest. Both slides are measured from it, so repeated or
    // interrupted slides don't drift.
    Vector2 rest = sheetRect->anchoredPosition();
    Image* dim = panel->transform().Find("Dim")->gameObject()->GetComponent<Image>();
    // Takes how far the sheet is shown: 1 is the resting place with the dimmer at 0.7, 0 is 1900
    // lower, more than the sheet's own height of 1760, with the dimmer clear. OutBack briefly
    // passes 1, which lifts the sheet slightly above its rest.
    auto place = [sheetRect, rest, dim](float shown) {
        sheetRect->SetAnchoredPosition({rest.x, rest.y - 1900 * (1 - shown)});
        dim->color.a = 0.7f * shown;
    };
    engine::Animator* anim = shop->anim;
    // A separate, very short clip, so that NoRead runs as the slide starts; put in the slide's own
    // end callback, it would wait for the full opening time.
    anim->OnBool("open", true, 0.01f, {}, [shop] { shop->NoRead(); });
    anim->OnBool(
        "open", true, kOpenTime,
        [panel, place](float t) {
            // The panel must be active before the first position is set, or the slide would play
            // unseen.
            panel->SetActive(true);
            place(engine::EaseCurve::Evaluate(engine::Ease::OutBack, t));
        },
        [shop] {
            shop->checker();
            shop->TutorialCloud();
        });
    // InQuad starts slowly: halfway through the time t * t is 0.25, so the sheet is still 0.75
    // shown, 475 below its rest, with the dimmer at 0.525.
    anim->OnBool(
        "open", false, kCloseTime,
        [place](float t) { place(1 - engine::EaseCurve::Evaluate(engine::Ease::InQuad, t)); },
        [shop, panel] {
            // The panel is switched off only in the end callback; doing it earlier would cut the
            // slide short.
            panel->SetActive(false);
            shop->checker();
            shop->Read();
        });
}

}  // namespace content
