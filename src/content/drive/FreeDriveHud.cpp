/*
 * Builds the free drive's widgets under one canvas and stores pointers to them in the manager,
 * which is how the manager reaches them later. The drive bar, the stick, the hint, the go text and
 * the end panel are built inactive, so the start text is what shows at first. Touches leave here
 * by two routes: the end panel's buttons call the manager, and the joystick is returned for the
 * caller to give to the car.
 */
#include "content/drive/FreeDriveHud.h"

#include "content/hud/HudLook.h"
#include "driving/FreeDriveManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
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

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};

Transform* T(GameObject* object) {
    return &object->transform();
}

}  // namespace

// The order of the calls is also the drawing order, as later siblings on a canvas cover earlier
// ones. The end panel comes last so that its dimmed background lies over the rest.
engine::Joystick* FreeDriveHud::Build(Transform* canvas, FreeDriveManager* manager) {
    Countdown(canvas, manager);
    FuelBar(canvas, manager);
    engine::Joystick* stick = Stick(canvas, manager);
    EndPanel(canvas, manager);
    return stick;
}

void FreeDriveHud::Countdown(Transform* canvas, FreeDriveManager* manager) {
    manager->StartTimeText =
        L::Label(canvas, "StartTimeText", "", kCentre, {0, 200}, {600, 360}, 300, L::kInk);
    // Shares its anchor and offset with the start text, so the two are meant to take turns. This
    // one starts hidden.
    manager->DriveTimeText = L::Translated(canvas, "DriveTimeText", kGoText, "GO!", kCentre, {0, 200},
                                           {900, 360}, 240, L::kOrange);
    manager->DriveTimeText->gameObject()->SetActive(false);
}

void FreeDriveHud::FuelBar(Transform* canvas, FreeDriveManager* manager) {
    GameObject* panel = L::Panel(canvas, "DriveTimePanel", kTop, {0, -150}, {780, 110}, L::kPanel, 55);
    L::Icon(T(panel), "Fuel", "steering", {0, 0.5f}, {70, 0}, 80, L::kOrange);
    L::Box(T(panel), "Track", {0, 0.5f}, {430, 0}, {560, 46}, L::kTrack, 23);
    // Has the same anchor, offset and size as the track and is made after it, so it covers the
    // track exactly and uncovers it as it empties. Change the two together.
    engine::Image* fill = L::Box(T(panel), "Fill", {0, 0.5f}, {430, 0}, {560, 46}, L::kGreen, 23);
    // A filled image is cut off at the fill amount instead of being squeezed, so the left end
    // keeps its round shape. The amount runs from 0, empty, to 1, full.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(1);
    manager->DriveTimeImage = fill;
    manager->DriveTimePanel = panel;
    panel->SetActive(false);
}

engine::Joystick* FreeDriveHud::Stick(Transform* canvas, FreeDriveManager* manager) {
    GameObject* panel = L::Node(canvas, "JoystickPanel", kBottom, {0, 420}, {440, 440});
    engine::Image* ring =
        L::Box(T(panel), "Joystick", kCentre, {0, 0}, {400, 400}, Color(1, 1, 1, 0.3f), 200);
    engine::Image* knob =
        L::Box(T(ring->gameObject()), "Handle", kCentre, {0, 0}, {170, 170}, Color(1, 1, 1, 0.85f), 85);
    ring->raycastTarget = true;  // boxes are decoration by default; this one takes the thumb
    // A touch that begins on the knob passes through to the ring, where the Joystick component
    // sits.
    knob->raycastTarget = false;
    auto* stick = ring->gameObject()->AddComponent<engine::Joystick>();
    stick->handle = knob->gameObject()->GetComponent<engine::RectTransform>();
    stick->handleRange = 0.8f;
    manager->JoystickPanel = panel;
    panel->SetActive(false);

    // Over the stick, clear of the car: the hand on the stick, the words under it.
    GameObject* hint = L::Node(canvas, "TutorialPanel", kBottom, {0, 420}, {900, 440});
    // The hint is drawn over the ring, so its icon and text must let touches through or they would
    // block the very drag they ask for.
    L::Icon(T(hint), "Hand", "hand", kCentre, {40, -60}, 130, L::kWhite)->raycastTarget = false;
    L::Translated(T(hint), "Hint", kHintText, "Drag the stick to drive", kCentre, {0, -270}, {900, 90}, 56,
                  L::kWhite)
        ->raycastTarget = false;
    manager->TutorialPanel = hint;
    hint->SetActive(false);
    return stick;
}

void FreeDriveHud::EndPanel(Transform* canvas, FreeDriveManager* manager) {
    GameObject* panel = L::Stretched(canvas, "TimeEndPanel");
    L::Dim(T(panel), "Dim", 0.45f);
    GameObject* card =
        L::Panel(T(panel), "Card", kCentre, {0, -80}, {920, 620}, Color(0.97f, 0.97f, 0.99f, 1), 48);
    // The icon and title are measured from the card's top, the buttons from its bottom. On a card
    // 620 high, taking offsets as centres, the rows span 435 to 585, 330 to 430, 165 to 295 and 25
    // to 135 from the bottom, so a shorter card would make the title meet the upper button.
    L::Icon(T(card), "Car", "Body", kTop, {0, -110}, 150, L::kBlue);
    L::Translated(T(card), "Title", 59, "Time's up!", kTop, {0, -240}, {800, 100}, 70, L::kInk);
    engine::Button* again = L::PillButton(T(card), "ReplyButton", kBottom, {0, 230}, {600, 130}, L::kOrange,
                                          56, "Drive", "video");
    again->onClick.Add(manager, [manager] { manager->ReplyDrive(); });
    engine::Button* sell =
        L::PillButton(T(card), "SellButton", kBottom, {0, 80}, {600, 110}, L::kGreen, 13, "Sell");
    sell->onClick.Add(manager, [manager] { manager->OpenAuctionEndLevel(); });
    manager->TimeEndPanel = panel;
    panel->SetActive(false);
}

}  // namespace content
