/*
 * Builds the widgets of the drift run in code and hands them to the scripts that update them.
 * Build makes the top bar, the stick and the end panel under one canvas and stores most widgets in
 * the UI manager; Wire then looks up the remaining ones by name and gives them to the car's
 * controller. Wire therefore needs a canvas that Build has already filled, and a renamed widget
 * has to be renamed in both places. Stick can also be used alone, without a manager.
 */
#include "content/drift/DriftHud.h"

#include <cmath>

#include "content/hud/HudLook.h"
#include "driving/DriftCarController.h"
#include "driving/FreeDriveUIManager.h"
#include "garage/DepoUI.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

// Anchors are fractions of the parent's size with y growing upwards, so widgets anchored to the
// top have negative y offsets and those at the bottom positive ones.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottom{0.5f, 0};

Transform* T(GameObject* object) {
    return &object->transform();
}

Transform* T(engine::Component* component) {
    return &component->transform();
}

// A pop of the text's size each time the parameter turns true.
void Pop(engine::Animator* animator, engine::Text* text, const char* parameter) {
    // The callback keeps this raw pointer, so the text must live as long as the animator; Wire
    // puts the animator on the text's own object.
    Transform* t = T(text);
    animator->AddParameter(parameter);
    // Half a sine wave starts and ends at normal size: at p = 0 the scale is 1, at 0.5 it peaks at
    // 1.45, and at 1 it is back to 1.
    animator->OnBool(parameter, true, 0.3f, [t](float p) {
        t->SetLocalScale(engine::Vector3(1 + 0.45f * std::sin(p * 3.14159265f)));
    });
}

}  // namespace

// The manager must not be null here, since the top bar and the end panel write to it unchecked;
// only Stick accepts null.
DriftHud::Built DriftHud::Build(Transform* canvas, FreeDriveUIManager* ui) {
    TopBar(canvas, ui);
    Built built = Stick(canvas, ui);
    EndPanel(canvas, ui);
    return built;
}

void DriftHud::TopBar(Transform* canvas, FreeDriveUIManager* ui) {
    GameObject* time = L::Panel(canvas, "TimePanel", kTop, {0, -120}, {300, 130}, L::kPanel, 50);
    ui->TimeText = L::Label(T(time), "TimeText", "60", kCentre, {0, 0}, {280, 120}, 84, L::kWhite);
    ui->TimePanel = time;

    GameObject* gas = L::Panel(canvas, "GasPanel", kTop, {0, -250}, {520, 70}, L::kPanel, 35);
    L::Icon(T(gas), "Fuel", "steering", {0, 0.5f}, {45, 0}, 54, L::kOrange);
    L::Box(T(gas), "Track", {0, 0.5f}, {290, 0}, {400, 30}, L::kTrack, 15);
    // Track and fill share one rectangle, so lowering the fill amount uncovers the track behind
    // it. The gauge starts full, the combo bar further down empty.
    engine::Image* fuel = L::Box(T(gas), "Fill", {0, 0.5f}, {290, 0}, {400, 30}, L::kGreen, 15);
    fuel->type = engine::Image::Type::Filled;
    fuel->fillMethod = engine::Image::FillMethod::Horizontal;
    fuel->SetFillAmount(1);
    gas->AddComponent<DepoUI>()->foreImg = fuel;
    ui->p_gasPanel = gas;

    GameObject* score = L::Panel(canvas, "ScorePanel", kTopLeft, {200, -120}, {330, 150}, L::kPanel, 40);
    L::Translated(T(score), "Title", kDriftText, "Drift", kTop, {0, -35}, {300, 60}, 40, L::kOrange);
    // This text is not stored in the manager; Wire finds it by its name, as it does the combo
    // text, the rim and the bar below.
    L::Label(T(score), "DriftScoreText", "0", kBottom, {0, 50}, {300, 80}, 64, L::kWhite);
    ui->ScorePanel = score;

    GameObject* combo = L::Panel(canvas, "ComboPanel", kTopRight, {-200, -120}, {330, 150}, L::kPanel, 40);
    L::Icon(T(combo), "Rim", "Wheel", {0, 0.5f}, {70, 10}, 90, L::kWhite);
    L::Label(T(combo), "ComboText", "X1", {1, 0.5f}, {-95, 10}, {170, 90}, 70, L::kGold);
    L::Box(T(combo), "Track", kBottom, {0, 22}, {290, 20}, L::kTrack, 10);
    engine::Image* bar = L::Box(T(combo), "DriftBar", kBottom, {0, 22}, {290, 20}, L::kOrange, 10);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    ui->ComboPanel = combo;
}

void DriftHud::Wire(Transform* canvas, DriftCarController* car) {
    car->DriftScoreText = canvas->FindDeep("DriftScoreText")->gameObject()->GetComponent<engine::Text>();
    // The path names the panel because the end card has a ComboText too, and the plain name could
    // match either.
    car->ComboText = canvas->FindDeep("ComboPanel/ComboText")->gameObject()->GetComponent<engine::Text>();
    car->DriftBar = canvas->FindDeep("DriftBar")->gameObject()->GetComponent<engine::Image>();
    car->RimTransform = canvas->FindDeep("ComboPanel/Rim");
    // Each call adds another animator to the combo text, so a canvas should be wired to one car
    // only.
    auto* animator = car->ComboText->gameObject()->AddComponent<engine::Animator>();
    Pop(animator, car->ComboText, "Combo");
    car->ComboAni = animator;
}

DriftHud::Built DriftHud::Stick(Transform* canvas, FreeDriveUIManager* ui) {
    Built built;
    GameObject* panel = L::Node(canvas, "CarStateCanvas", kBottom, {0, 420}, {440, 440});
    engine::Image* ring =
        L::Box(T(panel), "Joystick", kCentre, {0, 0}, {400, 400}, Color(1, 1, 1, 0.3f), 200);
    engine::Image* knob =
        L::Box(T(ring->gameObject()), "Handle", kCentre, {0, 0}, {170, 170}, Color(1, 1, 1, 0.85f), 85);
    ring->raycastTarget = true;  // boxes are decoration by default; this one takes the thumb
    // The knob lies over the ring's middle and would otherwise catch the touch meant for the
    // joystick component on the ring.
    knob->raycastTarget = false;
    built.joystick = ring->gameObject()->AddComponent<engine::Joystick>();
    built.joystick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
    built.joystick->handleRange = 0.8f;
    built.stickPanel = panel;
    panel->SetActive(false);  // the drift manager shows it once the car stands ready
    if (ui) ui->CarStateCanvas = panel;

    GameObject* hint = L::Node(canvas, "TutorialPanel", kBottom, {0, 760}, {900, 300});
    GameObject* hand = L::Icon(T(hint), "Hand", "hand", kCentre, {0, 20}, 130, L::kWhite)->gameObject();
    hand->GetComponent<engine::Image>()->raycastTarget = false;
    L::Translated(T(hint), "Hint", kHintText, "Drag the stick to drive", kCentre, {0, -110}, {900, 90}, 56,
                  L::kWhite)
        ->raycastTarget = false;
    auto* animator = hint->AddComponent<engine::Animator>();
    // These two parameters are only declared, with no motion behind them; Swipe alone moves the
    // hand.
    for (const char* parameter : {"TapTap", "TapAndHold"}) animator->AddParameter(parameter);
    Transform* handT = T(hand);
    animator->AddParameter("Swipe");
    // Over the four seconds p * 4π runs through two full waves: the hand is 180 to the right at p
    // = 0.125, 180 to the left at 0.375, and back in the middle at the end. The y of 20 repeats
    // the icon's own offset so that it stays at its height.
    animator->OnBool("Swipe", true, 4, [handT](float p) {
        handT->SetLocalPosition({180 * std::sin(p * 4 * 3.14159265f), 20, 0});
    });
    // With no manager there is nothing to start or dismiss the hint, so it is hidden, while the
    // joystick and its panel are still returned.
    if (!ui) {
        hint->SetActive(false);
        return built;
    }
    ui->p_tutorialPanel = hint;
    ui->anmt_tutorialAnimator = animator;
    return built;
}

void DriftHud::EndPanel(Transform* canvas, FreeDriveUIManager* ui) {
    GameObject* panel = L::Stretched(canvas, "RideCompletePanel");
    L::Dim(T(panel), "Dim", 0.5f);
    engine::Image* glow =
        L::Icon(T(panel), "LightEffect", "star", kCentre, {0, 560}, 900, Color(1, 0.85f, 0.3f, 0.3f));
    ui->LightEffect = glow->gameObject()->GetComponent<engine::RectTransform>();
    GameObject* card =
        L::Panel(T(panel), "Card", kCentre, {0, -40}, {920, 1000}, Color(0.97f, 0.97f, 0.99f, 1), 48);
    L::Translated(T(card), "Title", kTimeUpText, "Time's up!", kTop, {0, -90}, {800, 100}, 76, L::kInk);
    L::Translated(T(card), "DriftLabel", kDriftText, "Drift", kTop, {-200, -230}, {360, 80}, 52, L::kInk);
    ui->ScoreText = L::Label(T(card), "ScoreText", "0", kTop, {200, -230}, {360, 80}, 60, L::kOrange);
    L::Label(T(card), "ComboLabel", "X", kTop, {-200, -340}, {360, 80}, 52, L::kInk);
    ui->ComboText = L::Label(T(card), "ComboText", "0", kTop, {200, -340}, {360, 80}, 60, L::kOrange);
    ui->LineImage = L::Box(T(card), "LineImage", kTop, {0, -420}, {760, 8}, L::kTrack, 4);
    ui->LineImage->gameObject()->SetActive(false);
    L::Icon(T(card), "Coin", "star", kTop, {-230, -520}, 90, L::kGold);
    ui->DefaultScoreText =
        L::Label(T(card), "DefaultScoreText", "0", kTop, {60, -520}, {520, 110}, 90, L::kGreen);
    engine::Button* x3 = L::PillButton(T(card), "RwButton", kBottom, {0, 260}, {640, 140}, L::kOrange,
                                       kClaimX3Text, "Claim ×3", "video");
    // Both claim handlers call back into the manager through a captured raw pointer, so it must
    // still exist when a button is pressed.
    x3->onClick.Add(ui, [ui] { ui->BonusMoney(); });
    engine::Button* next =
        L::PillButton(T(card), "NextButton", kBottom, {0, 100}, {520, 110}, L::kGreen, kNextText, "Next");
    next->onClick.Add(ui, [ui] { ui->DefaultMoney(); });
    ui->RwButton = x3->gameObject();
    ui->NextButton = next->gameObject();
    // The buttons are switched off separately from the panel, so showing the panel does not reveal
    // them; each needs its own activation. The line above the total works the same way.
    ui->RwButton->SetActive(false);
    ui->NextButton->SetActive(false);
    ui->p_rideCompletePanel = panel;
    panel->SetActive(false);
}

}  // namespace content
