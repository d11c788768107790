/*
 * Builds one tool's card from code: a PhysicsUI on the card object, three level rows, then the
 * header. The buttons in the rows call back into that PhysicsUI with their level, while the shop
 * collects the card's video button and exclamation mark in its own lists. Buy, choose and
 * selection mark share one spot in a row, so showing the right one is a matter of switching
 * objects on and off. The order in which children are created matters, because PhysicsUI finds
 * them by position.
 */
#include "content/shop/ToolCard.h"

#include <string>

#include "ads/RwButtonAB.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/RewardButtonDesigns.h"
#include "content/hud/HudLook.h"
#include "content/shop/PriceButtonLook.h"
#include "core/GameData.h"
#include "core/ValueConverter.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ButtonEffectX.h"
#include "upgrades/PhysicsShopManager.h"
#include "upgrades/PhysicsUI.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kRowWidth = 460, kRowHeight = 70;
const Color kCardColor{0.14f, 0.17f, 0.26f, 1};
const Color kRowColor{0.2f, 0.24f, 0.35f, 1};
const Color kStarOff{1, 1, 1, 0.18f};

// Makes an inactive placeholder that only takes up a child index, so that a row without a given
// part still has the later parts at their usual places.
GameObject* Empty(engine::Transform* parent, const char* name) {
    GameObject* node = L::Node(parent, name, kMiddle, {0, 0}, {10, 10});
    node->SetActive(false);
    return node;
}

void Back(engine::Transform* row, const PhysicsPrice& price, int level) {
    GameObject* back =
        L::Box(row, "Back", kMiddle, {0, 0}, {kRowWidth, kRowHeight}, kRowColor, 20)->gameObject();
    // Stars light up to and including the level: level 1 gives gold at x 26 and 56 and a faint one
    // at 86, so even level 0 shows one gold star.
    for (int s = 0; s < 3; ++s)
        L::Icon(&back->transform(), "Star", "star", {0, 0.5f}, {26 + 30.0f * s, 0}, 32,
                s <= level ? L::kGold : kStarOff);
    // Level 0 earns nothing, level 1 takes the currentValue and level 2 the rewardValue; a
    // currentValue of 20 reads "+$20" on the level 1 row.
    int bonus = level == 0 ? 0 : level == 1 ? price.currentValue : price.rewardValue;
    L::Label(&back->transform(), "Bonus", "+$" + std::to_string(bonus), {0, 0.5f}, {150, 0}, {90, 56}, 30,
             level == 0 ? L::kGrey : L::kGreen);
}

// A pill with the price on it; prices are numbers, so no language text.
engine::Button* Buy(engine::Transform* row, const PhysicsPrice& price, PhysicsType type,
                    PhysicsShopManager* shop) {
    // The caption is fixed when the card is built, with a negative price shown as 0, as the
    // unsigned cast would otherwise turn it into a huge amount.
    std::string caption =
        "$" + ValueConverter::Convert(static_cast<uint64_t>(price.currentPrice < 0 ? 0 : price.currentPrice));
    GameObject* root = L::Panel(row, "Buy", {1, 0.5f}, {-92, 0}, {176, 58}, L::kGreen, 29);
    engine::Image* face = L::Face(root);
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* look = root->AddComponent<PriceButtonLook>();
    look->shop = shop;
    look->tool = type;
    look->face = face;
    // The shadow is looked up by name and used without a check, so the panel helper must have made
    // a child called "Shadow".
    look->shadow = root->transform().Find("Shadow")->gameObject()->GetComponent<engine::Image>();
    L::Label(&root->transform(), "Text", caption, kMiddle, {0, 2}, {150, 50}, 30);
    return button;
}

}  // namespace

// Lever leaves the switch and shares the last return with values outside the enum, so each path
// gives a name and the switch needs no default.
const char* ToolCard::Title(PhysicsType type) {
    switch (type) {
        case PhysicsType::grind:
            return "Grinder";
        case PhysicsType::paint:
            return "Spray gun";
        case PhysicsType::hammer:
            return "Hammer";
        case PhysicsType::screw:
            return "Screwdriver";
        case PhysicsType::laser:
            return "Laser cutter";
        case PhysicsType::scrape:
            return "Scraper";
        case PhysicsType::foamWash:
            return "Foam & wash";
        case PhysicsType::lever:
            break;
    }
    return "Lever";
}

// Has to stay in step with Title case by case: the number picks the translated text and Title
// supplies the English wording passed along with it.
int ToolCard::TitleNumber(PhysicsType type) {
    switch (type) {
        case PhysicsType::grind:
            return 61;
        case PhysicsType::paint:
            return 62;
        case PhysicsType::hammer:
            return 40;
        case PhysicsType::screw:
            return 41;
        case PhysicsType::laser:
            return 42;
        case PhysicsType::scrape:
            return 43;
        case PhysicsType::foamWash:
            return 44;
        case PhysicsType::lever:
            break;
    }
    return 45;
}

// Picture names don't follow the titles, for example "Weld" for the laser cutter, so one cannot be
// derived from the other.
const char* ToolCard::IconName(PhysicsType type) {
    switch (type) {
        case PhysicsType::grind:
            return "Grinding";
        case PhysicsType::paint:
            return "Paint";
        case PhysicsType::hammer:
            return "Hammer";
        case PhysicsType::screw:
            return "Screw";
        case PhysicsType::laser:
            return "Weld";
        case PhysicsType::scrape:
            return "Scrape";
        case PhysicsType::foamWash:
            return "Foaming";
        case PhysicsType::lever:
            break;
    }
    return "Lever";
}

PhysicsUI* ToolCard::Build(engine::Transform* parent, Vector2 position, PhysicsType type, GameData* data,
                           PhysicsShopManager* shop) {
    GameObject* card = L::Node(parent, std::string("Tool ") + PhysicsUI::ToolName(type), {0.5f, 1}, position,
                               {kWidth, kHeight});
    auto* back = card->AddComponent<engine::Image>();
    back->sprite = engine::Sprite::RoundedRect(34);
    back->type = engine::Image::Type::Sliced;
    back->color = kCardColor;
    back->raycastTarget = false;
    auto* ui = card->AddComponent<PhysicsUI>();
    // The type and data must be set before the rows are built, since Row reads its prices through
    // them.
    ui->physicsType = type;
    ui->gameData = data;
    // Rows come before the header so that they are children 0 to 2 of the card and a level equals
    // its child index.
    for (int level = 0; level < 3; ++level) Row(&card->transform(), ui, shop, level);
    Header(&card->transform(), type, shop);
    return ui;
}

// Children: 0 back, 1 locked shade, 2 buy, 3 video (level 2) or padlock, 4 choose, 5 selection mark.
void ToolCard::Row(engine::Transform* card, PhysicsUI* ui, PhysicsShopManager* shop, int level) {
    const PhysicsPrice& price = ui->gameData->physicsPrice[static_cast<int>(ui->physicsType)];
    // Rows sit at -128, -204 and -280; a step of 76 for a height of 70 leaves a gap of 6.
    GameObject* row = L::Node(card, "Level " + std::to_string(level), {0.5f, 1}, {0, -128 - 76.0f * level},
                              {kRowWidth, kRowHeight});
    engine::Transform* r = &row->transform();
    Back(r, price, level);
    // Level 0 has nothing to buy or unlock, so three placeholders fill indices 1 to 3 and Choose
    // still lands at 4.
    if (level == 0) {
        for (const char* name : {"Shade", "Buy", "Video"}) Empty(r, name);
    } else {
        // The shade only darkens the row. It lets taps through, and it is created before the
        // buttons, which therefore lie over it.
        L::Box(r, "Shade", kMiddle, {0, 0}, {kRowWidth, kRowHeight}, Color(0, 0, 0, 0.28f), 20)
            ->raycastTarget = false;
        // The level is captured by value, so each row's button keeps its own number after the loop
        // in Build has moved on.
        Buy(r, price, ui->physicsType, shop)->onClick.Add(ui, [ui, level] { ui->NextLevel(level); });
        if (level == 2) {
            // The video unlock is a rewarded button: greyed out while the tool is still in a box.
            GameObject* video = L::Node(r, "Video", {1, 0.5f}, {-228, 0}, {58, 58});
            auto* rewarded = video->AddComponent<RwButtonAB>();
            rewarded->loadByHand = true;
            engine::Button* face =
                L::RoundButton(&video->transform(), "VideoButton", kMiddle, {0, 0}, 58, L::kOrange, "video");
            face->onClick.Add(ui, [ui] { ui->Reward(2); });
            face->gameObject()->AddComponent<ButtonEffectX>();
            // The rewarded button gets a list with a single design here, the round video button
            // just made.
            rewarded->testObjs = {face->gameObject()};
            shop->rwButtonABs.push_back(rewarded);
        } else {
            // The padlock takes the video button's place on level 1 and also its child index, 3.
            GameObject* padlock = L::Node(r, "Padlock", {1, 0.5f}, {-228, 0}, {46, 46});
            auto* lock = padlock->AddComponent<engine::Image>();
            lock->sprite = AuctionArt::Lock();
            lock->color = Color(0.85f, 0.88f, 0.95f, 1);
            lock->preserveAspect = true;
            lock->raycastTarget = false;
        }
    }
    engine::Button* choose =
        L::PillButton(r, "Choose", {1, 0.5f}, {-92, 0}, {176, 58}, L::kBlue, 36, "Select");
    choose->onClick.Add(ui, [ui, level] { ui->SelectObject(level); });
    // Choose covers exactly the same area as Buy. Starting it hidden on levels 1 and 2 leaves Buy
    // visible there, while level 0 can be chosen from the start.
    if (level > 0) choose->gameObject()->SetActive(false);
    // Built last, so it is child 5 and lies over Choose when it is switched on.
    GameObject* mark = L::Box(r, "Selected", {1, 0.5f}, {-92, 0}, {176, 58}, L::kGold, 29)->gameObject();
    mark->GetComponent<engine::Image>()->raycastTarget = false;
    L::Icon(&mark->transform(), "Check", "check", {0, 0.5f}, {30, 0}, 36, L::kInk);
    L::Translated(&mark->transform(), "Text", 37, "Selected", kMiddle, {16, 0}, {130, 50}, 26, L::kInk);
    mark->SetActive(false);
}

void ToolCard::Header(engine::Transform* card, PhysicsType type, PhysicsShopManager* shop) {
    GameObject* header = L::Node(card, "Header", {0.5f, 1}, {0, -48}, {kWidth, 90});
    engine::Transform* h = &header->transform();
    L::Box(h, "IconBack", {0, 0.5f}, {58, 0}, {80, 80}, Color(1, 1, 1, 0.1f), 24);
    L::Icon(h, "Icon", IconName(type), {0, 0.5f}, {58, 0}, 64, L::kWhite);
    engine::Text* name =
        L::Translated(h, "Name", TitleNumber(type), Title(type), {0, 0.5f}, {250, 0}, {300, 64}, 40);
    name->alignment = engine::TextAnchor::MiddleLeft;
    GameObject* mark = L::Node(h, "Exclamation", {1, 0.5f}, {-44, 8}, {64, 64});
    auto* disc = mark->AddComponent<engine::Image>();
    disc->sprite = engine::Sprite::Circle(32);
    disc->color = L::kRed;
    disc->raycastTarget = false;
    L::Label(&mark->transform(), "Text", "!", kMiddle, {0, 2}, {60, 60}, 46, L::kWhite);
    mark->SetActive(false);
    // One mark is added per card, in the order the cards are built; ToolShopPanel builds them by
    // tool number, so the list follows that order too.
    shop->exclamations.push_back(mark);
}

}  // namespace content
