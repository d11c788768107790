/*
 * Handles the keypad step in which the player types the plate shown on the car, and the card that
 * follows it. Three events feed the buttons: one opens the step, one hands over the plate's text
 * and position, one brings the car's figures. Key clicks append to one entry text, enter compares
 * it with the plate, and a match swaps the plate canvas for the car card, whose button raises the
 * event that shows the offers. The readiness of the entry and the sound fade are static and so
 * shared by the buttons, while ActiveValue belongs to a single button.
 */
#include "trading/LicensePlateButton.h"

#include <cstdio>

#include "core/EventManager.h"
#include "core/Money.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void Pulse(engine::HapticPulse pulse) {
    engine::Services::Haptics().Pulse(pulse);
}

// Seven significant digits, as the game's other float texts: 250.59999 reads 250.6.
std::string Shortest(float value) {
    char buffer[32];
    // The longest result, such as -1.234567e-38, takes 13 characters, so it fits the buffer with
    // its terminator.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void LicensePlateButton::OnEnable() {
    // The lambdas hold a bare this, which is also the key OnDisable removes them by; a handler
    // left behind could run on a destroyed button.
    EventManager::EnterLicensePlate.Add(this, [this] { ActiveSet(); });
    EventManager::PlateText.Add(this, [this](engine::Text* text, engine::Vector3 at) { PlateSet(text, at); });
    EventManager::VehicleInformation.Add(
        this, [this](float minVal, float carPrice, float cost) { CarUIDetail(minVal, carPrice, cost); });
}

void LicensePlateButton::OnDisable() {
    EventManager::EnterLicensePlate.Remove(this);
    EventManager::PlateText.Remove(this);
    EventManager::VehicleInformation.Remove(this);
}

// The keys are made before the sale, so this reset runs before the sale announces the plate.
void LicensePlateButton::Start() {
    ButtonText = label;
    // These three are static and outlive the scene, so without the reset a new one could begin
    // with the fade running or enter unlocked.
    NewCamPos = engine::Vector3(0);
    VolumeClose = false;
    EnterActiveValue = false;
}

void LicensePlateButton::Update() {
    // Runs once a frame in each button that has the sound, so buttons sharing a source add up:
    // from volume 0.5, one button needs about 100 frames, two about 50.
    if (VolumeClose && BackgroundSound && BackgroundSound->volume() > 0)
        BackgroundSound->SetVolume(BackgroundSound->volume() - kVolumeStep);
}

void LicensePlateButton::ActiveSet() {
    ActiveValue = true;
}

void LicensePlateButton::PlateSet(engine::Text* text, engine::Vector3 position) {
    MonitorValueText = text;
    NewCamPos = position;
}

void LicensePlateButton::Click() {
    if (audioManager) audioManager->ClickSound();
}

void LicensePlateButton::Press() {
    if (MotherObject) engine::DOLocalMove(*MotherObject, NewPos, kPressTime);
}

void LicensePlateButton::KeyboardButtonClick() {
    if (!ActiveValue || !LocalValueText) return;
    for (engine::GameObject* item : GameMenuItem)
        if (item) item->SetActive(false);
    if (BackgroundSound && BackgroundSound->isPlaying() && BackgroundSound->volume() > 0) VolumeClose = true;
    // A reference, so the append below changes the displayed text itself. At five characters a
    // click adds the sixth and then unlocks enter; a seventh click adds nothing.
    std::string& entry = LocalValueText->text;
    if (static_cast<int>(entry.size()) < kPlateLength) {
        Click();
        Pulse(engine::HapticPulse::Selection);
        Press();
        if (ButtonText) entry += ButtonText->text;
    }
    if (static_cast<int>(entry.size()) >= kPlateLength) EnterActiveValue = true;
}

void LicensePlateButton::KeyboardButtonUp() {
    // ActiveValue is not checked here, so a key that sank still returns to rest if the step ends
    // while it is held.
    if (MotherObject) engine::DOLocalMove(*MotherObject, StartPos, kPressTime);
}

bool LicensePlateButton::EntryMatchesPlate() {
    // A missing text on either side counts as a mismatch, which sends enter down the wrong-entry
    // path.
    return LocalValueText && MonitorValueText && LocalValueText->text == MonitorValueText->text;
}

void LicensePlateButton::EnterButtonClick() {
    if (!ActiveValue || !EnterActiveValue) return;
    Click();
    Press();
    // Locks enter until a key click again finds a full entry, so a second press cannot judge the
    // same one twice.
    EnterActiveValue = false;
    if (EntryMatchesPlate()) {
        Pulse(engine::HapticPulse::RigidImpact);
        ActiveValue = false;
        if (LicenseCanvas) LicenseCanvas->SetActive(false);
        if (CarDetailCanvas) CarDetailCanvas->SetActive(true);
        if (EnterMesh) EnterMesh->color = EnterMaterial;
        return;
    }
    Pulse(engine::HapticPulse::Warning);
    ShakeCamera();
    if (LocalValueText) LocalValueText->text.clear();
}

// A shake that starts while the last one still runs ends it first, so the camera always settles
// back where it stood.
void LicensePlateButton::ShakeCamera() {
    if (!cameraShake) return;
    engine::DOKill(*cameraShake, true);
    engine::DOShakePosition(*cameraShake, 0.35f, 0.12f, 25);
}

void LicensePlateButton::DeleteButtonClick() {
    if (!ActiveValue || !LocalValueText || LocalValueText->text.empty()) return;
    // A right entry clears ActiveValue on the enter button alone, so here the open card is what
    // keeps the accepted entry from being wiped.
    if (CarDetailCanvas && CarDetailCanvas->activeSelf()) return;
    Click();
    Pulse(engine::HapticPulse::RigidImpact);
    Press();
    LocalValueText->text.clear();
}

void LicensePlateButton::OfferOpen() {
    Click();
    Pulse(engine::HapticPulse::Selection);
    EventManager::ShowOffers();
}

std::string LicensePlateButton::DetailLine(float minVal, float carPrice, float cost) {
    return "---- " + Shortest(minVal) + ", " + Shortest(carPrice) + ", " + Shortest(cost);
}

std::string LicensePlateButton::Whole(float value) {
    return std::to_string(Money::RoundToInt32(static_cast<double>(value)));
}

// Written by the button that holds the card, once per car, however many keys listen.
void LicensePlateButton::CarUIDetail(float minVal, float carPrice, float cost) {
    if (!PurchasePriceText && !ExpensesText && !MınSalePriceText) return;
    engine::Log::Info(DetailLine(minVal, carPrice, cost));
    // The card shows whole numbers, 116.9 as 117, while the log line above keeps the decimals.
    if (PurchasePriceText) PurchasePriceText->text = Whole(carPrice);
    if (ExpensesText) ExpensesText->text = Whole(cost);
    if (MınSalePriceText) MınSalePriceText->text = Whole(minVal);
}
