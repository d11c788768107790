/*
 * Lays the cars out in bays and lets the player swipe between them. PlaceCars puts the won cars
 * first and covered ones behind, noting each bay's car in GarageOrderIDs. currentCamIndex is the
 * bay in view: Swipe changes it, CurrentCarID follows from GarageOrderIDs, and Update glides the
 * camera pivot there. EnabledLook and DisabledLook set the buttons by whether that bay holds a won
 * car, and the next scenes get the chosen car through PlayerPrefs.
 */
#include "garage/GarageManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ads/ADManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"
#include "ui/BoolSO.h"

using engine::PlayerPrefs;

GarageManager* GarageManager::instance = nullptr;

namespace {

// Missing only in a bare test scene: nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

engine::Vector2 Pointer() {
    return engine::Vector2(engine::Input::mousePosition());
}

}  // namespace

void GarageManager::Awake() {
    instance = this;
}

void GarageManager::OnDestroy() {
    // Another manager may have taken over instance already; clearing it then would lose the new
    // one.
    if (instance == this) instance = nullptr;
}

bool GarageManager::DriveOffered() const {
    int drive = Telemetry() ? Telemetry()->driveAB : 1;
    return drive == 1 || drive == 2;
}

void GarageManager::Start() {
    // EnabledLook leaves the drive widgets alone when no drive is offered, so they must be
    // switched off beforehand.
    DisabledLook();
    PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, 0);
    // Shown once GetRideCar has used up the ride that needs no video.
    Show(VideoIcon, PlayerPrefs::GetInt(PrefKeys::driveRewardCounter) != 0);
    Show(ComingSoonText, !DriveOffered());
    GarageOrderIDs.fill(0);
    PlaceCars();
}

// Moves both the car and its cover into the bay and shows one of them. A missing object or slot is
// skipped, but the bay is still recorded, so bay must stay below kBays.
void GarageManager::PutInBay(int car, int bay, bool won) {
    auto place = [bay](engine::GameObject* object, const std::vector<engine::Transform*>& slots) {
        if (!object || bay >= static_cast<int>(slots.size()) || !slots[size_t(bay)]) return;
        object->transform().SetPositionAndRotation(slots[size_t(bay)]->position(),
                                                   slots[size_t(bay)]->rotation());
    };
    engine::GameObject* carObject = car < static_cast<int>(Cars.size()) ? Cars[size_t(car)] : nullptr;
    engine::GameObject* cover = car < static_cast<int>(Clouths.size()) ? Clouths[size_t(car)] : nullptr;
    place(carObject, CarSlots);
    place(cover, ClouthPositions);
    Show(carObject, won);
    Show(cover, !won);
    GarageOrderIDs[size_t(bay)] = car;
}

// A won car stands in the bay its unlock order gives it. The order is taken by rank, so a record
// whose places repeat or run past the last bay still fills bays 0 … won − 1, one car each.
void GarageManager::PlaceCars() {
    // With no record no car counts as won, and every bay filled below gets a cover.
    int cars = gameData ? std::min<int>(kBays, static_cast<int>(gameData->offerCarInfo.size())) : 0;
    std::vector<int> won;
    for (int i = 0; i < cars; ++i)
        if (gameData->offerCarInfo[size_t(i)]) won.push_back(i);
    // Reads gameData unchecked: without a record won is empty and the sort never calls this. A car
    // with no saved place gets kBays and so sorts behind the valid places.
    auto place = [this](int car) {
        const auto& order = gameData->offerCarUnlockCounter;
        return car < static_cast<int>(order.size()) ? order[size_t(car)] : kBays;
    };
    // If cars 0 and 2 are won with places 5 and 1, car 2 takes bay 0 and car 0 takes bay 1; car 1
    // follows, covered, in bay 2. Equal places keep the order of the car numbers.
    std::stable_sort(won.begin(), won.end(), [&](int a, int b) { return place(a) < place(b); });
    // Clamped because it becomes an index into GarageOrderIDs.
    int savedBay = std::clamp(PlayerPrefs::GetInt(PrefKeys::camPosGarage), 0, kBays - 1);
    for (int car : won) {
        PutInBay(car, currentSlotIndex, true);
        currentCamIndex = savedBay;
        ++OpenCarCounter;
        ++currentSlotIndex;
    }
    for (int i = 0; i < kBays && currentSlotIndex < kBays; ++i) {
        if (std::find(won.begin(), won.end(), i) != won.end()) continue;
        PutInBay(i, currentSlotIndex, false);
        ++currentSlotIndex;
    }
    // Still -1 only if no car was won, since the loop over won takes the saved bay.
    if (currentCamIndex == -1) currentCamIndex = 0;
    if (BayHoldsWonCar(currentCamIndex))
        EnabledLook();
    else
        DisabledLook();
    TotalCarCounter = kBays;
    // Set at once, so the scene opens on the bay instead of gliding to it.
    if (camPivot && currentCamIndex < static_cast<int>(CamPoses.size()) && CamPoses[size_t(currentCamIndex)])
        camPivot->SetPosition(CamPoses[size_t(currentCamIndex)]->position());
    CurrentCarID = GarageOrderIDs[size_t(currentCamIndex)];
    // Started last, as Swipe needs the bay order and TotalCarCounter.
    StartCoroutine(ChangeCar());
}

// Runs for as long as the component's coroutines do. A drag counts once, on release, however far
// it went in between.
engine::Routine GarageManager::ChangeCar() {
    for (;;) {
        while (!engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
        engine::Vector2 press = Pointer();
        while (engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
        Swipe(press, Pointer());
        co_await engine::NextFrame{};
    }
}

void GarageManager::Swipe(engine::Vector2 press, engine::Vector2 release) {
    engine::Vector2 travel = release - press;
    if (std::sqrt(travel.x * travel.x + travel.y * travel.y) <= kSwipeDistance) return;
    // A drag to the right goes back one bay and does nothing at bay 0.
    if (release.x > press.x) {
        if (currentCamIndex <= 0) return;
        --currentCamIndex;
        CurrentCarID = GarageOrderIDs[size_t(currentCamIndex)];
        // Won cars fill the lowest bays, so a step back can only gain a won car and a step forward
        // can only lose one. Each direction therefore needs just one of the two looks; a change to
        // the bay order would break this.
        if (BayHoldsWonCar(currentCamIndex)) EnabledLook();
        return;
    }
    currentCamIndex = std::min(TotalCarCounter - 1, currentCamIndex + 1);
    CurrentCarID = GarageOrderIDs[size_t(std::max(currentCamIndex, 0))];
    if (!BayHoldsWonCar(currentCamIndex)) DisabledLook();
}

void GarageManager::Update() {
    if (!camPivot || currentCamIndex < 0 || currentCamIndex >= static_cast<int>(CamPoses.size()) ||
        !CamPoses[size_t(currentCamIndex)])
        return;
    // A 0.02 s frame covers 4% of the remaining way. The cap keeps frames longer than half a
    // second from overshooting.
    float t = std::min(1.0f, 2 * engine::Time::deltaTime());
    engine::Vector3 from = camPivot->position();
    camPivot->SetPosition(from + (CamPoses[size_t(currentCamIndex)]->position() - from) * t);
}

void GarageManager::EnabledLook() {
    if (UpgradeButton) UpgradeButton->interactable = true;
    if (UpgradeButtonAni) UpgradeButtonAni->SetEnabled(true);
    Show(CustomizationWhiteLine, true);
    CustomizationColorAdjusment(1);
    if (!DriveOffered()) return;
    if (garageDriveInteractive) garageDriveInteractive->value = true;
    // Without garageDriveInteractive the button stays off.
    if (garageDriveButton)
        garageDriveButton->interactable = garageDriveInteractive && garageDriveInteractive->value;
    if (DriveButtonAni) DriveButtonAni->SetEnabled(true);
    Show(DriveWhiteLine, true);
    DriveColorAdjusment(1);
}

void GarageManager::DisabledLook() {
    if (UpgradeButton) UpgradeButton->interactable = false;
    if (UpgradeButtonAni) UpgradeButtonAni->SetEnabled(false);
    Show(CustomizationWhiteLine, false);
    if (garageDriveInteractive) garageDriveInteractive->value = false;
    if (garageDriveButton) garageDriveButton->interactable = false;
    if (DriveButtonAni) DriveButtonAni->SetEnabled(false);
    Show(DriveWhiteLine, false);
    CustomizationColorAdjusment(0.5f);
    DriveColorAdjusment(0.5f);
}

void GarageManager::CustomizationColorAdjusment(float alpha) {
    SetAlpha(CustomizationText, alpha);
}

void GarageManager::DriveColorAdjusment(float alpha) {
    SetAlpha(videoImage, alpha);
    SetAlpha(DriveText, alpha);
}

void GarageManager::home() {
    if (audioManager) audioManager->ClickSound();
    int flow = Telemetry() ? Telemetry()->expertiseAB : 0;
    engine::SceneManager::LoadScene(flow != 0 ? "LicensePlateTest" : "PurchaseScene");
}

void GarageManager::OpenModifiedScene() {
    if (audioManager) audioManager->ClickSound();
    // PlaceCars reads this back, so the garage reopens on the same bay.
    PlayerPrefs::SetInt(PrefKeys::camPosGarage, currentCamIndex);
    PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, CurrentCarID);
    PlayerPrefs::SetInt(PrefKeys::modifiedcarorder, currentCamIndex);
    engine::SceneManager::LoadScene("New_Modified");
}

void GarageManager::GetRideCar() {
    if (audioManager) audioManager->ClickSound();
    // The first ride starts straight away and sets the counter; later ones wait for the rewarded
    // video.
    if (PlayerPrefs::GetInt(PrefKeys::driveRewardCounter) == 0) {
        PlayerPrefs::SetInt(PrefKeys::driveRewardCounter, 1);
        OpenDriveScene();
        return;
    }
    if (Telemetry()) Telemetry()->SendPlayerTapsDriveBtn(CurrentCarID);
    ADManager::Instance()->ShowRewardAds([this] { OpenDriveScene(); });
}

void GarageManager::OpenDriveScene() {
    // Saved before the load, so the choice is in place when the next scene starts.
    PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, CurrentCarID);
    if (DriveOffered()) engine::SceneManager::LoadScene("FreeDriveV2");
}
