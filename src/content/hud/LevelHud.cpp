/*
 * Builds the level's whole HUD in code, from the canvas down to each button's click handler. Build
 * makes the canvas, audio, haptics and UIManager, then calls one helper per area, sharing a
 * Context between them. The helpers create widgets and store pointers to them in the UIManager, in
 * the returned Parts or in the component that drives them, which is how later code reaches the
 * HUD. The order of the calls matters twice over: some helpers read what earlier ones stored, and
 * later siblings are drawn over earlier ones.
 */
#include "content/hud/LevelHud.h"

#include <cmath>
#include <string>

#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/hud/GestureHand.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudLook.h"
#include "content/hud/LanguageButtonLook.h"
#include "content/hud/RideOfferPrompt.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/SettingsManager.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "localisation/ChangeText.h"
#include "localisation/LocalizationPanel.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/PausesGame.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr float kBarWidth = 720;
constexpr float kBarHeight = 46;

// Refers to Build's own options and parts, so it must not outlive that call. Click and animation
// handlers therefore capture plain component pointers or values, not the Context.
struct Context {
    const LevelHud::Options& options;
    LevelHud::Parts& parts;
    UIManager* ui;
    Transform* root;
};

Transform* T(GameObject* object) {
    return &object->transform();
}

// A label whose words come from elsewhere still takes the language's font.
void FontOnly(engine::Text* label) {
    auto* change = label->gameObject()->AddComponent<ChangeText>();
    change->targetText = label;
}

// One bar segment: the track, its fill (first child), the icon badge "Info" and the "Point" joint.
GameObject* Segment(Transform* parent) {
    GameObject* root = GameObject::Create("Segment", parent);
    auto* rect = root->AddComponent<RectTransform>();
    // Anchor and pivot are both at the left middle, so a change of width moves only the right end.
    // A new segment is as wide as the whole track.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({kBarWidth, kBarHeight});
    GameObject* fillObject = L::Stretched(T(root), "Fill");
    // A size delta on a stretched rect is added to the parent's size. Minus 10 and minus 16 leave
    // a margin of 5 at each end and 8 above and below, so the fill in a 46 high bar is 30 high.
    fillObject->GetComponent<RectTransform>()->SetSizeDelta({-10, -16});
    auto* fill = fillObject->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    fill->SetFillAmount(0);
    fill->color = L::kGreen;
    fill->raycastTarget = false;

    GameObject* info = L::Node(T(root), "Info", {0.5f, 0}, {0, -46}, {66, 66});
    auto* badge = info->AddComponent<Image>();
    badge->sprite = engine::Sprite::Circle(33);
    badge->color = Color(1, 1, 1, 0.95f);
    badge->raycastTarget = false;
    // Every icon is created up front and hidden, under the name InfoImageName gives it, so a
    // stage's picture is chosen by switching on one child. The cast relies on the enum running
    // from 0 without gaps.
    for (int i = 0; i < kInfoImageCount; ++i) {
        std::string name(InfoImageName(static_cast<InfoImage>(i)));
        L::Icon(T(info), name, name, kCentre, {0, 0}, 46, L::kInk)->gameObject()->SetActive(false);
    }

    // Centred on the segment's right end, so half of it hangs over whatever comes next in the bar.
    GameObject* point = L::Node(T(root), "Point", {1, 0.5f}, {0, 0}, {34, 34});
    auto* dot = point->AddComponent<Image>();
    dot->sprite = engine::Sprite::Circle(17);
    dot->color = L::kGrey;
    dot->raycastTarget = false;
    return root;
}

// Stores the new label through text, so the caller can point a LevelBar field straight at it. The
// number starts empty for the bar to fill in.
void LevelCircle(Transform* parent, const char* name, float x, Color color, engine::Text** text) {
    GameObject* circle = L::Node(parent, name, kCentre, {x, 12}, {104, 104});
    auto* disc = circle->AddComponent<Image>();
    disc->sprite = engine::Sprite::Circle(52);
    disc->color = color;
    disc->raycastTarget = false;
    *text = L::Label(T(circle), "Number", "", kCentre, {0, 2}, {96, 80}, 46);
    FontOnly(*text);
}

void TopBar(Context& c, Transform* inGame) {
    GameObject* panel = L::Panel(inGame, "TopBar", kTop, {0, -112}, {1020, 176}, L::kPanel, 44);
    GameObject* barObject = L::Node(T(panel), "LevelBar", kCentre, {0, 20}, {kBarWidth, kBarHeight});
    auto* track = barObject->AddComponent<Image>();
    track->sprite = engine::Sprite::RoundedRect(23);
    track->type = Image::Type::Sliced;
    track->color = L::kTrack;
    track->raycastTarget = false;
    // The track object is both the bar's home and the parent for its segments. No segment is made
    // here: Segment is wrapped as a prefab for the LevelBar to create from, with the colour and
    // icons set below.
    LevelBar* bar = barObject->AddComponent<LevelBar>();
    bar->bars = T(barObject);
    bar->p_Bar = engine::Prefab(Segment);
    bar->levelStageColor = L::kGold;
    bar->infoImages = c.options.icons;
    LevelCircle(T(panel), "CurrentLevel", -440, L::kGreen, &bar->m_CurrentLevelText);
    LevelCircle(T(panel), "NextLevel", 440, L::kGrey, &bar->m_NextLevelText);
    c.parts.bar = bar;

    Image* pill = L::Box(inGame, "LevelCaption", kTop, {0, -262}, {360, 84}, L::kTrack, 42);
    engine::Text* caption =
        L::Label(T(pill->gameObject()), "LevelText", "LEVEL", kCentre, {0, 2}, {330, 70}, 50);
    FontOnly(caption);
    // This is the label's object, not the pill's, so hiding it leaves the pill in place.
    c.ui->LevelText = caption->gameObject();
}

// The three toggles drop out of the gear button; closed, they are invisible and untouchable.
void SettingsBar(Context& c, Transform* inGame) {
    GameObject* root = L::Node(inGame, "SettingsBar", {0, 1}, {96, -262}, {120, 120});
    auto* settings = root->AddComponent<SettingsManager>();
    settings->audioManager = c.parts.audio;
    settings->anim = root->AddComponent<engine::Animator>();
    settings->openSound = HudIcons::Get("soundOn");
    settings->closeSound = HudIcons::Get("soundOff");
    settings->openMusic = HudIcons::Get("musicOn");
    settings->closeMusic = HudIcons::Get("musicOff");
    settings->openHaptic = HudIcons::Get("hapticOn");
    settings->closeHaptic = HudIcons::Get("hapticOff");

    // Created before the gear, so the closed toggles lie beneath it at the same spot and slide out
    // from behind it.
    GameObject* drawer = L::Node(T(root), "Toggles", kCentre, {0, 0}, {120, 120});
    auto* group = drawer->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    // Pairs each toggle with the two places that need it: the button goes to Parts for the caller,
    // its icon to the SettingsManager. Every icon starts with the soundOn picture, whatever the
    // toggle, until another sprite is assigned.
    struct Toggle {
        const char* name;
        Button** button;
        Image** icon;
    } toggles[] = {{"Sound", &c.parts.soundButton, &settings->sound},
                   {"Music", &c.parts.musicButton, &settings->music},
                   {"Haptic", &c.parts.hapticButton, &settings->haptic}};
    std::vector<RectTransform*> rects;
    for (const Toggle& t : toggles) {
        *t.button = L::RoundButton(T(drawer), t.name, kCentre, {0, 0}, 100, Color(1, 1, 1, 0.96f), "soundOn");
        *t.icon = (*t.button)->transform().Find("Icon")->gameObject()->GetComponent<Image>();
        (*t.icon)->color = L::kInk;
        rects.push_back((*t.button)->GetComponent<RectTransform>());
    }
    // Places the drawer for an openness from 0 to 1. At 1 the toggles sit 118, 236 and 354 below
    // the gear; at 0.5 they are halfway, half transparent and still untouchable, since touch needs
    // more than 0.5. The rects are captured by value because the animator keeps the function after
    // the local vector is gone.
    auto place = [rects, group](float open) {
        for (size_t i = 0; i < rects.size(); ++i)
            rects[i]->SetAnchoredPosition({0, -open * 118.0f * float(i + 1)});
        group->alpha = open;
        group->interactable = group->blocksRaycasts = open > 0.5f;
    };
    settings->anim->AddParameter("open");
    settings->anim->OnBool("open", true, 0.22f, [place](float t) { place(t); });
    // Closing plays the same movement backwards: t = 1 gives place(0), which is the hidden state
    // set up above.
    settings->anim->OnBool("open", false, 0.18f, [place](float t) { place(1 - t); });

    Button* gear = L::RoundButton(T(root), "Gear", kCentre, {0, 0}, 104, L::kBlue, "gear");
    gear->onClick.Add(settings, [settings] { settings->SelectAnim(); });
    c.parts.soundButton->onClick.Add(settings, [settings] { settings->changeSound(); });
    c.parts.musicButton->onClick.Add(settings, [settings] { settings->changeMusic(); });
    c.parts.hapticButton->onClick.Add(settings, [settings] { settings->changeHaptic(); });
    c.parts.gearButton = gear;
    c.parts.settings = settings;
}

// Names as each language writes itself, by language value from 1. They keep the HUD's own font,
// which draws every script, whatever the current language's font lacks.
const char* const kLanguageNames[] = {
    "Afrikaans", "العربية",    "简体中文",      "Čeština",    "Eesti",   "Suomi",   "Français",
    "Deutsch",   "한국어",     "Norsk",         "فارسی",      "Polski",  "Svenska", "ไทย",
    "Türkçe",    "Українська", "Dansk",         "Nederlands", "English", "हिन्दी",   "Bahasa Indonesia",
    "Italiano",  "日本語",     "Bahasa Melayu", "Português",  "Русский", "Español", "Tiếng Việt",
};

// The list as a reader looks for a name: the Latin-script names alphabetically, then the other
// scripts. Entries are language values.
const int kLanguageListOrder[] = {1,  21, 24, 4,  17, 8,  5,  19, 27, 7,  22, 18, 10, 12,
                                  25, 6,  13, 28, 15, 26, 16, 2,  11, 20, 14, 9,  23, 3};

// Down the first column, then down the second.
Vector2 LanguageListPlace(int value) {
    constexpr int kRows = 14;
    // The search has no end test, so value must be one of the list's entries, 1 to 28.
    int place = 0;
    while (kLanguageListOrder[place] != value) ++place;
    // Fourteen rows to a column, 82 apart. English, value 19, is at place 7 and lands at x -205, y
    // -764. Tiếng Việt, value 28, is at place 17, the fourth row of the second column, and lands
    // at x 205, y -436.
    return {place < kRows ? -205.0f : 205.0f, -190.0f - 82.0f * float(place % kRows)};
}

void LanguagePanel(Context& c) {
    GameObject* panel = L::Stretched(c.root, "LanguagePanel");
    L::Dim(T(panel), "Dim", 0.6f);
    panel->AddComponent<PausesGame>();
    GameObject* card =
        L::Panel(T(panel), "Card", kCentre, {0, 0}, {900, 1380}, Color(0.97f, 0.97f, 0.99f, 1), 48);
    L::Translated(T(card), "Title", 54, "Language", kTop, {0, -80}, {700, 90}, 58, L::kInk);
    // The count must match both kLanguageNames and kLanguageListOrder. Buttons are made in order
    // of language value, not in the order shown, so index i in each list below belongs to language
    // value i + 1.
    for (int i = 0; i < 28; ++i) {
        // The two sprites have the same shape but must be separate objects. LanguageButtonLook
        // tells the chosen button by comparing sprite pointers, so with one shared sprite every
        // button would count as chosen.
        auto normal = engine::Sprite::RoundedRect(24);
        auto chosen = engine::Sprite::RoundedRect(24);
        GameObject* item = L::Node(T(card), std::string("Lang") + std::to_string(i + 1), kTop,
                                   LanguageListPlace(i + 1), {390, 70});
        auto* image = item->AddComponent<Image>();
        image->sprite = normal;
        image->type = Image::Type::Sliced;
        auto* button = item->AddComponent<Button>();
        auto* look = item->AddComponent<LanguageButtonLook>();
        look->image = image;
        look->highlight = chosen;
        look->name = L::Label(T(item), "Name", kLanguageNames[i], kCentre, {0, 2}, {300, 60}, 34, L::kInk);
        look->check = L::Icon(T(item), "Check", "check", {1, 0.5f}, {-36, 0}, 44, L::kWhite)->gameObject();
        look->check->SetActive(false);
        // Called by hand so the colours are right before the first regular update; with the normal
        // sprite in place the button starts pale.
        look->Update();
        c.parts.languageButtons.push_back(button);
        c.parts.langImg.push_back(image);
        c.parts.defaultIcon.push_back(normal);
        c.parts.outLineIcon.push_back(chosen);
    }
    c.parts.languageClose = L::RoundButton(T(card), "Close", {1, 1}, {-20, -20}, 96, L::kRed, "close");
    panel->SetActive(false);
    c.parts.languagePanel = panel;
}

// Closing the chooser reloads the level, so every text is built again in the chosen language.
void LanguageChooser(Context& c, Transform* inGame) {
    c.parts.languageButton =
        L::RoundButton(inGame, "LanguageButton", {1, 1}, {-96, -262}, 104, L::kBlue, "globe");
    // Sits on the canvas and not on the panel it opens, because the panel starts inactive and the
    // chooser must work while it is closed.
    auto* chooser = c.root->gameObject()->AddComponent<LocalizationPanel>();
    chooser->data = c.options.data;
    chooser->panel = c.parts.languagePanel;
    // These lists are copied as they stand, so LanguagePanel must have filled them already. They
    // run in step: one index means the same language in all three.
    chooser->langImg = c.parts.langImg;
    chooser->defaultIcon = c.parts.defaultIcon;
    chooser->outLineIcon = c.parts.outLineIcon;
    // The globe and the close button call the same method, which opens or closes according to the
    // panel's state.
    c.parts.languageButton->onClick.Add(chooser, [chooser] { chooser->OpenClosePanel(); });
    c.parts.languageClose->onClick.Add(chooser, [chooser] { chooser->OpenClosePanel(); });
    // SelectLang gets the index from 0, while the names and places above use the language value
    // from 1. The index is captured by value, so each button keeps its own.
    for (size_t i = 0; i < c.parts.languageButtons.size(); ++i)
        c.parts.languageButtons[i]->onClick.Add(chooser, [chooser, i] { chooser->SelectLang(int(i)); });
    c.parts.localization = chooser;
}

// The two buttons are only handed to the UIManager; no click handlers are added here. Skip starts
// hidden, and Next follows the caller's option.
void StageButtons(Context& c, Transform* inGame) {
    c.ui->b_skipStageButton =
        L::PillButton(inGame, "SkipButton", {1, 0}, {-210, 250}, {320, 124}, L::kOrange, 20, "Skip", "skip");
    c.ui->b_skipStageButton->gameObject()->SetActive(false);
    c.ui->b_nextStageButton =
        L::PillButton(inGame, "NextButton", kBottom, {0, 250}, {340, 124}, L::kGreen, 19, "Next", "next");
    c.ui->b_nextStageButton->gameObject()->SetActive(c.options.showNextButton);
}

void Tutorial(Context& c) {
    GameObject* panel = L::Stretched(c.root, "TutorialPanel");
    auto* gesture = panel->AddComponent<GestureHand>();
    // Copies the pointer, so Build has to create the tutorial animator before it calls Tutorial.
    gesture->animator = c.ui->anmt_tutorialAnimator;
    gesture->home = {40, -120};
    Image* ripple = L::Icon(T(panel), "Ripple", "outline", kCentre, {0, 0}, 150, Color(1, 1, 1, 0.9f));
    // Replaces the outline picture and colour given to the helper with a faint disc; its radius of
    // 75 fits the 150 box.
    ripple->sprite = engine::Sprite::Circle(75);
    ripple->color = Color(1, 1, 1, 0.45f);
    gesture->ripple = ripple;
    // Made after the ripple so the hand is drawn over it, and placed at the gesture's home
    // position from the start.
    Image* hand = L::Icon(T(panel), "Hand", "hand", kCentre, gesture->home, 210, L::kWhite);
    gesture->hand = hand->GetComponent<RectTransform>();
    Image* pill = L::Box(T(panel), "CaptionPill", kBottom, {0, 560}, {940, 130}, L::kTrack, 40);
    c.ui->txt_Swipe = L::Label(T(pill->gameObject()), "Caption", "", kCentre, {0, 2}, {880, 110}, 48);
    // The gesture gets the pill, which is the label's parent, so hiding it takes the words along.
    gesture->caption = pill->gameObject();
    FontOnly(c.ui->txt_Swipe);
    c.ui->p_tutorialPanel = panel;
}

// Only the start button, the card and the whole panel are handed to the UIManager. As with the
// stage buttons, the start button has no click handler at this point.
void MissionPanel(Context& c) {
    GameObject* panel = L::Stretched(c.root, "MissionPanel");
    L::Dim(T(panel), "Dim", 0.45f);
    GameObject* card =
        L::Panel(T(panel), "Card", kCentre, {0, 0}, {820, 560}, Color(0.97f, 0.97f, 0.99f, 1), 48);
    L::Icon(T(card), "Car", "Body", kTop, {0, -170}, 220, L::kBlue);
    c.ui->b_startMissionButton =
        L::PillButton(T(card), "StartButton", kBottom, {0, 120}, {420, 130}, L::kGreen, 18, "Start", "next");
    c.ui->t_missionPanelBackground = T(card);
    c.ui->p_missionPanel = panel;
}

// A box holds its closed gift and two hidden overlays: Select, a gold outline, and Open, the
// opened gift. Showing a state means switching an overlay on, with nothing to repaint. The last
// box differs only in its warmer colours.
GameObject* CheckBox(Transform* list, int i, bool last) {
    GameObject* box = GameObject::Create("Box" + std::to_string(i), list);
    box->AddComponent<RectTransform>()->SetSizeDelta({170, 170});
    auto* face = box->AddComponent<Image>();
    face->sprite = engine::Sprite::RoundedRect(30);
    face->type = Image::Type::Sliced;
    face->color = last ? Color(1, 0.93f, 0.72f, 1) : Color(0.9f, 0.92f, 0.97f, 1);
    face->raycastTarget = false;
    L::Icon(T(box), "Gift", "gift", kCentre, {0, 0}, 120, last ? L::kOrange : L::kGrey);
    GameObject* select = L::Stretched(T(box), "Select");
    auto* ring = select->AddComponent<Image>();
    ring->sprite = HudIcons::Get("outline");
    ring->color = L::kGold;
    ring->raycastTarget = false;
    GameObject* open = L::Stretched(T(box), "Open");
    // Covers the full 170 box, so the closed gift beneath doesn't show through beside the opened
    // one.
    L::Box(T(open), "Cover", kCentre, {0, 0}, {170, 170}, Color(0.86f, 0.96f, 0.88f, 1), 30);
    L::Icon(T(open), "Opened", "giftOpen", kCentre, {0, 0}, 120, L::kGreen);
    Image* badge = L::Box(T(open), "Badge", {1, 1}, {-16, -16}, {60, 60}, L::kGreen, 30);
    L::Icon(T(badge->gameObject()), "Check", "check", kCentre, {0, 0}, 44, L::kWhite);
    select->SetActive(false);
    open->SetActive(false);
    return box;
}

void GiftChecklist(Context& c, Transform* win) {
    GameObject* panel =
        L::Panel(win, "GiftPanel", kCentre, {0, -60}, {880, 330}, Color(0.97f, 0.97f, 0.99f, 1), 44);
    GameObject* list = L::Node(T(panel), "CheckList", kCentre, {0, -10}, {800, 190});
    auto* layout = list->AddComponent<engine::HorizontalLayoutGroup>();
    // Four boxes of 170 and three gaps of 40 add up to exactly 800, the width of the list. A
    // change to the box count, box size or spacing needs the others adjusted to fit.
    layout->spacing = 40;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    constexpr int kBoxes = 4;
    for (int i = 0; i < kBoxes; ++i) CheckBox(T(list), i, i == kBoxes - 1);
    c.ui->t_checkList = T(list);
    c.ui->GiftPanel = panel;

    // The last box's gift pops open when the checklist is full.
    GameObject* bigGift = L::Node(win, "BigGift", kCentre, {0, 330}, {320, 320});
    L::Icon(T(bigGift), "Glow", "star", kCentre, {0, 0}, 320, Color(1, 0.85f, 0.3f, 0.8f));
    L::Icon(T(bigGift), "Gift", "giftOpen", kCentre, {0, 0}, 230, L::kOrange);
    L::Translated(T(bigGift), "Caption", 39, "Tap to open!", kBottom, {0, -30}, {600, 70}, 44);
    bigGift->SetActive(false);
    auto* anim = win->gameObject()->AddComponent<engine::Animator>();
    anim->OnBool("giftopen", true, 0.5f, [bigGift](float t) {
        // The gift is built hidden, so the animation itself switches it on; repeating that on
        // later steps changes nothing.
        bigGift->SetActive(true);
        // Eases out with a small overshoot. At t = 0 the bracket is 0 and the scale 0.3; near t =
        // 0.58 it peaks at about 1.1, a scale of 1.07; at t = 1 it settles at exactly 1.
        float s = 0.3f + 0.7f * (1 + 2.70158f * std::pow(t - 1, 3.0f) + 1.70158f * std::pow(t - 1, 2.0f));
        bigGift->transform().SetLocalScale({s, s, 1});
    });
    c.ui->anmt_winpanelAnimator = anim;
}

void WinPanel(Context& c) {
    GameObject* win = L::Stretched(c.root, "WinPanel");
    // The dim is only a picture here: with raycasts off, touches pass through it to what lies
    // behind.
    L::Dim(T(win), "Dim", 0.35f)->raycastTarget = false;
    GameObject* ribbon = L::Panel(T(win), "Ribbon", kCentre, {0, 640}, {860, 150}, L::kGold, 40);
    L::Translated(T(ribbon), "Title", 21, "Level complete!", kCentre, {0, 4}, {800, 120}, 64, L::kInk);
    // Three stars at x -150, 0 and 150, named Star0 to Star2; the middle one is larger and 30
    // higher.
    for (int i = -1; i <= 1; ++i)
        L::Icon(T(win), "Star" + std::to_string(i + 1), "star", kCentre,
                {i * 150.0f, 500 + (i == 0 ? 30.0f : 0)}, i == 0 ? 150 : 120, L::kGold);
    GiftChecklist(c, T(win));

    // Without game data the level counts as 0, which unlocks nothing, so the card stays hidden.
    int level = c.options.data ? c.options.data->level : 0;
    bool newTool = level == 3 || level == 6 || level == 9 || level == 12 || level == 15;
    GameObject* card = L::Panel(T(win), "NewTool", kCentre, {0, -380}, {700, 250}, L::kPanel, 40);
    L::Translated(T(card), "Title", 46, "New tools unlocked!", kTop, {0, -50}, {640, 70}, 42);
    Image* tool = L::Icon(T(card), "MechanicUI", "grinder", kCentre, {0, -30}, 130, L::kWhite);
    c.ui->MechanicUI = tool->gameObject();
    // Decided once, while the HUD is built; a later change to the level number does not show or
    // hide this card.
    card->SetActive(newTool);
    win->SetActive(false);
    c.parts.winPanel = win;
}

// Returns the inner card, so callers can add buttons to it. The full-screen panel that has to be
// shown or hidden is the card's parent.
GameObject* Card(Transform* parent, const char* name, int title, const char* fallback) {
    GameObject* panel = L::Stretched(parent, name);
    GameObject* card =
        L::Panel(T(panel), "Card", kBottom, {0, 390}, {920, 470}, Color(0.97f, 0.97f, 0.99f, 1), 48);
    L::Icon(T(card), "Car", "Body", kTop, {-260, -90}, 150, L::kBlue);
    L::Translated(T(card), "Title", title, fallback, kTop, {90, -90}, {560, 90}, 58, L::kInk);
    return card;
}

void RidePanels(Context& c) {
    UIManager* ui = c.ui;
    GameObject* ride = Card(c.root, "RidePanel", 58, "Ride");
    Button* drive =
        L::PillButton(T(ride), "DriveButton", kCentre, {0, -20}, {560, 136}, L::kGreen, 56, "Drive");
    ui->DriveButtonImage =
        L::Icon(T(drive->gameObject()), "Picture", "steering", {0, 0.5f}, {80, 0}, 86, L::kWhite);
    // Both pictures are stored so the button can switch between them; it is built showing the
    // default one.
    ui->DefaultDriveSprite = HudIcons::Get("steering");
    ui->RwDriveSprite = HudIcons::Get("video");
    drive->onClick.Add(ui, [ui] { ui->DriveButton(); });
    c.parts.driveButton = drive;
    ui->b_denyRideButton =
        L::PillButton(T(ride), "DenyButton", kBottom, {0, 80}, {420, 96}, L::kGrey, 17, "No, thanks");
    ui->b_denyRideButton->onClick.Add(ui, [] {
        // The StageManager is looked up at the click, not while building, so the HUD can be built
        // before one exists. If none is found, the click does nothing.
        if (StageManager* stages = SceneSingleton::Require<StageManager>("LevelHud deny-ride button"))
            stages->DenyRide();
    });
    ui->p_ridePanel = ride->transform().parent()->gameObject();
    ui->p_ridePanel->SetActive(false);
    // Placed on the canvas because the ride panel starts inactive, and a component on an inactive
    // object gets no updates.
    c.root->gameObject()->AddComponent<RideOfferPrompt>()->panel = ui->p_ridePanel;

    // A second panel with the same look but other actions: here the main button calls RideCar on
    // the StageManager, while the first panel's goes through the UIManager.
    GameObject* drivePanel = Card(c.root, "CarDrivePanel", 58, "Ride");
    ui->b_rideCarButton = L::PillButton(T(drivePanel), "RideButton", kCentre, {0, -20}, {560, 136}, L::kGreen,
                                        56, "Drive", "steering");
    ui->b_rideCarButton->onClick.Add(ui, [] {
        if (StageManager* stages = SceneSingleton::Require<StageManager>("LevelHud ride button"))
            stages->RideCar();
    });
    Button* noThanks =
        L::PillButton(T(drivePanel), "NoThanks", kBottom, {0, 80}, {420, 96}, L::kGrey, 17, "No, thanks");
    noThanks->onClick.Add(ui, [ui] { ui->NoThanksDrive(); });
    ui->noThanks = noThanks->gameObject();
    // Hidden separately from its panel, so opening the panel shows the ride button alone until
    // this one is switched on as well.
    ui->noThanks->SetActive(false);
    ui->car_drive_panel = drivePanel->transform().parent()->gameObject();
    ui->car_drive_panel->SetActive(false);
}

// The names are lookup keys and their case varies: grinder is in lower case, the others start with
// a capital.
void ToolPictures(UIManager* ui) {
    ui->drill = HudIcons::Get("Drill");
    ui->screw = HudIcons::Get("Screw");
    ui->hammer = HudIcons::Get("Hammer");
    ui->lever = HudIcons::Get("Lever");
    ui->grinder = HudIcons::Get("grinder");
    ui->weld = HudIcons::Get("Weld");
}

}  // namespace

// Creates everything in the current scene and returns pointers to the main pieces. Each call makes
// a new canvas and new managers.
LevelHud::Parts LevelHud::Build(const Options& options) {
    StartupScenes::CreateLocalizationSettings();  // for a level opened directly
    Parts parts;
    // A caller that already has audio passes it in; otherwise one is built here. It must be set
    // before SettingsBar, which gives it to the SettingsManager.
    parts.audio = options.audio ? options.audio : SceneAudio::Build();
    parts.haptics = GameObject::Create("HapticManager")->AddComponent<HapticManager>();

    // The canvas sizes itself only once the scene is built; its widgets need the size now.
    GameObject* canvas = HudLook::ScreenCanvas("HUD", 10);
    parts.canvas = canvas;
    UIManager* ui = canvas->AddComponent<UIManager>();
    ui->gameData = options.data;
    ui->anmt_tutorialAnimator = canvas->AddComponent<engine::Animator>();
    parts.ui = ui;
    ToolPictures(ui);
    Context c{options, parts, ui, T(canvas)};

    // Built before the in-game panel, so the tutorial lies beneath the bar and buttons and does
    // not cover them.
    Tutorial(c);
    GameObject* inGame = L::Stretched(T(canvas), "InGamePanel");
    ui->p_inGamePanel = inGame;
    TopBar(c, T(inGame));
    StageButtons(c, T(inGame));
    SettingsBar(c, T(inGame));
    // Must come before LanguageChooser, which copies the panel and button lists this fills in.
    LanguagePanel(c);
    LanguageChooser(c, T(inGame));
    MissionPanel(c);
    WinPanel(c);
    RidePanels(c);
    // Over everything else, so the chooser is never under a panel.
    parts.languagePanel->transform().SetAsLastSibling();
    return parts;
}

}  // namespace content
