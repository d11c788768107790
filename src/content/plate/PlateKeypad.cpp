/*
 * Builds the screen where the player enters a number plate: an entry strip, digit and letter keys,
 * erase and enter, and the car card with three prices. What the keys have in common is gathered in
 * Shared, and Key passes it on to each key's LicensePlateButton, so the strip and the card must
 * exist before the first key is made. A press runs through PressButton: the down event triggers
 * the key's own action, the up event KeyboardButtonUp. Character labels start empty and are listed
 * in the plate manager.
 */
#include "content/plate/PlateKeypad.h"

#include <string>

#include "content/hud/HudLook.h"
#include "content/plate/PressButton.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "trading/LicensePlateButton.h"
#include "trading/LicensePlateManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kSink = 14;  // how far a pressed key goes down, in pixels
const Color kKeyFace{0.93f, 0.94f, 0.97f, 1};
const Color kKeyEdge{0.42f, 0.46f, 0.56f, 1};
const Color kEntryFace{0.97f, 0.97f, 0.94f, 1};

struct Shared {
    engine::Text* entry = nullptr;
    GameObject* keypad = nullptr;
    GameObject* card = nullptr;
    engine::Text* prices[3] = {nullptr, nullptr, nullptr};
    PlateKeypad::Wiring wiring;
};

// A key: a dark edge that stays, and a face that sinks while the finger is on it.
LicensePlateButton* Key(Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color face,
                        const Shared& shared) {
    GameObject* key = L::Node(parent, name, {0.5f, 0}, at, size);
    // The edge lies kSink below the face, the same distance the face travels, so a fully pressed
    // face covers it exactly.
    L::Box(&key->transform(), "Edge", kMiddle, {0, -kSink}, size, kKeyEdge, 30)->raycastTarget = false;
    engine::Image* faceImage = L::Box(&key->transform(), "Face", kMiddle, {0, 0}, size, face, 30);
    faceImage->raycastTarget = false;
    GameObject* mother = faceImage->gameObject();
    // The invisible hit area belongs to the key, not to the face, so it stays still while the face
    // sinks. Edge and face ignore raycasts and leave the touches to it.
    auto* hit = key->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);
    auto* button = key->AddComponent<PressButton>();

    auto* plate = key->AddComponent<LicensePlateButton>();
    plate->MotherObject = &mother->transform();
    plate->StartPos = mother->transform().localPosition();
    plate->NewPos = plate->StartPos - engine::Vector3(0, kSink, 0);
    plate->LocalValueText = shared.entry;
    plate->LicenseCanvas = shared.keypad;
    plate->CarDetailCanvas = shared.card;
    plate->cameraShake = shared.wiring.camera;
    plate->GameMenuItem = shared.wiring.menuItems;
    plate->BackgroundSound = shared.wiring.backgroundSound;
    plate->audioManager = shared.wiring.audio;
    // Only the release is wired here, as it is the same for each key; the caller adds the onDown
    // action.
    button->onUp.Add(plate, [plate] { plate->KeyboardButtonUp(); });
    return plate;
}

LicensePlateButton* CharacterKey(Transform* parent, const std::string& name, Vector2 at,
                                 const Shared& shared) {
    LicensePlateButton* key = Key(parent, name, at, {230, 150}, kKeyFace, shared);
    // The label hangs on MotherObject, the face, so it sinks along with it.
    key->label = L::Label(key->MotherObject, "Label", "", kMiddle, {0, 4}, {220, 140}, 92, L::kInk);
    key->label->font = L::BoldFont();
    key->gameObject()->GetComponent<PressButton>()->onDown.Add(key, [key] { key->KeyboardButtonClick(); });
    return key;
}

void EntryStrip(Transform* keypad, Shared& shared) {
    GameObject* strip = L::Panel(keypad, "PlateEntryBox", {0.5f, 0}, {0, 935}, {700, 150}, kEntryFace, 24);
    L::Box(&strip->transform(), "Band", {0, 0.5f}, {34, 0}, {52, 130}, Color(0.1f, 0.25f, 0.72f, 1), 14)
        ->raycastTarget = false;
    shared.entry =
        L::Label(&strip->transform(), "PlateEntry", "", kMiddle, {26, 4}, {600, 140}, 104, L::kInk);
    shared.entry->font = L::BoldFont();
}

void Hint(Transform* keypad, LicensePlateManager* plates) {
    GameObject* hint = L::Panel(keypad, "TypingHint", {0.5f, 0}, {0, 1080}, {760, 96}, L::kPanel, 48);
    L::Translated(&hint->transform(), "Text", 66, "Type the number plate", kMiddle, {40, 0}, {640, 84}, 44);
    L::Icon(&hint->transform(), "Hand", "hand", {0, 0.5f}, {62, 0}, 74, L::kGold);
    // Starts hidden; without a plate manager nothing receives it and it stays so.
    hint->SetActive(false);
    if (plates) plates->TutorialObject = hint;
}

// The dollar sign is a label of its own, so the empty label returned is left for the amount alone.
engine::Text* PriceRow(Transform* card, int textNumber, const char* fallback, float y) {
    L::Translated(card, "Name" + std::to_string(textNumber), textNumber, fallback, {0, 1}, {250, y},
                  {440, 70}, 40, Color(0.8f, 0.84f, 0.92f, 1))
        ->alignment = engine::TextAnchor::MiddleLeft;
    L::Label(card, "Dollar" + std::to_string(textNumber), "$", {1, 1}, {-300, y}, {40, 70}, 46, L::kGold);
    return L::Label(card, "Value" + std::to_string(textNumber), "", {1, 1}, {-160, y}, {240, 70}, 50,
                    L::kGold, engine::TextAnchor::MiddleLeft);
}

}  // namespace

PlateKeypad::Built PlateKeypad::Build(const Wiring& wiring) {
    Shared shared;
    shared.wiring = wiring;
    GameObject* keypad = L::Stretched(wiring.canvas, "PlateKeypad");
    auto* group = keypad->AddComponent<engine::CanvasGroup>();
    // The keypad is hidden through its group rather than deactivated: transparent and closed to
    // touches, while its object stays active. The caller gets the group back to show it.
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    shared.keypad = keypad;
    // Also fills shared.prices with the card's three value labels, which the enter key takes
    // further down.
    shared.card = CarCard(wiring.canvas, wiring, shared.prices);
    Transform* pad = &keypad->transform();
    EntryStrip(pad, shared);
    Hint(pad, wiring.plates);

    for (int i = 0; i < LicensePlateManager::kKeysPerKind; ++i) {
        // Gives columns at x = -260, 0 and 260; subtracting 1 centres the row only while
        // kKeysPerKind is 3.
        float x = (i - 1) * 260.0f;
        LicensePlateButton* digit = CharacterKey(pad, "DigitKey" + std::to_string(i), {x, 760}, shared);
        LicensePlateButton* letter = CharacterKey(pad, "LetterKey" + std::to_string(i), {x, 590}, shared);
        if (wiring.plates) {
            // Digit i and letter i are added in the same pass, so both lists follow the columns
            // from left to right. Without a plate manager the keys are still built, but their
            // labels are not listed.
            wiring.plates->NumberValueText.push_back(digit->label);
            wiring.plates->LetterValueText.push_back(letter->label);
        }
    }
    LicensePlateButton* erase = Key(pad, "DeleteButton", {-200, 420}, {360, 140}, L::kRed, shared);
    L::Icon(erase->MotherObject, "Icon", "close", kMiddle, {0, 0}, 80, L::kWhite);
    erase->gameObject()->GetComponent<PressButton>()->onDown.Add(erase,
                                                                 [erase] { erase->DeleteButtonClick(); });
    LicensePlateButton* enter = Key(pad, "EnterButton", {200, 420}, {360, 140}, L::kGreen, shared);
    L::Icon(enter->MotherObject, "Icon", "check", kMiddle, {20, 0}, 84, L::kWhite);
    GameObject* lamp = L::Node(enter->MotherObject, "Lamp", {0, 0.5f}, {60, 0}, {44, 44});
    auto* lampImage = lamp->AddComponent<engine::Image>();
    lampImage->sprite = engine::Sprite::Circle(22);
    lampImage->color = Color(0.55f, 0.12f, 0.1f, 1);
    lampImage->raycastTarget = false;
    // The lamp starts dark red; the key gets its image here and a green colour in EnterMaterial.
    enter->EnterMesh = lampImage;
    // The enter key opens the card, and listens for its prices while the card is still hidden.
    enter->PurchasePriceText = shared.prices[0];
    enter->ExpensesText = shared.prices[1];
    enter->MınSalePriceText = shared.prices[2];
    enter->EnterMaterial = Color(0.35f, 1, 0.45f, 1);
    enter->gameObject()->GetComponent<PressButton>()->onDown.Add(enter,
                                                                 [enter] { enter->EnterButtonClick(); });
    return {group, shared.card};
}

// `prices` must have room for three pointers, which are overwritten with the value labels of the
// rows.
GameObject* PlateKeypad::CarCard(Transform* canvas, const Wiring& wiring, engine::Text* prices[3]) {
    GameObject* card = L::Panel(canvas, "CarDetailCard", {0.5f, 0}, {0, 640}, {900, 560}, L::kPanel, 48);
    Transform* c = &card->transform();
    L::Translated(c, "Title", 8, "Car value", {0.5f, 1}, {0, -70}, {800, 90}, 60, L::kWhite);
    prices[0] = PriceRow(c, 67, "Purchase price", -170);
    prices[1] = PriceRow(c, 68, "Expenses", -250);
    prices[2] = PriceRow(c, 69, "Min. sale price", -330);
    engine::Button* open = L::PillButton(c, "OfferOpenButton", {0.5f, 0}, {0, 95}, {560, 120}, L::kGreen, 70,
                                         "See offers", "next");
    // This is not a sinking key: the component sits on an ordinary pill button, acts on onClick
    // and is given only the audio manager. OfferOpen therefore cannot count on an entry text, a
    // card or key positions being set on it.
    auto* opener = open->gameObject()->AddComponent<LicensePlateButton>();
    opener->audioManager = wiring.audio;

    open->onClick.Add(opener, [opener] { opener->OfferOpen(); });
    card->SetActive(false);
    return card;
}

}  // namespace content
