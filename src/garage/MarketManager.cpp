/*
 * Drives a row of cars for sale, where the car in view decides which buttons appear. Start looks
 * up the car records, restores the last stored position and hands over to f_Start, which wires the
 * buttons and starts the loop that reads swipes. A swipe changes currentSlotIndex, AimCamera sets
 * the point Update glides to, and CheckCar redraws the buttons from ownership and credi.
 * WriteMoney has to run before CheckCar, because credi starts at zero. A purchase takes the money,
 * marks and saves the record, then returns to CheckCar.
 */
#include "garage/MarketManager.h"

#include <algorithm>
#include <cmath>

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ModifiedData.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "garage/D_ModifiedCarReferences.h"
#include "garage/ModifiedManager.h"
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

MarketManager* MarketManager::instance = nullptr;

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

void Animate(engine::Animator* animator, bool on) {
    if (animator) animator->SetEnabled(on);
}

void Usable(engine::Button* button, bool on) {
    if (button) button->interactable = on;
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// Built by appending: GCC 12 warns wrongly about a literal joined to a string (bug 105651).
std::string Dollars(uint64_t amount) {
    std::string text = "$";
    text += ValueConverter::Convert(amount);
    return text;
}

engine::Vector2 Pointer() {
    return engine::Vector2(engine::Input::mousePosition());
}

}  // namespace

void MarketManager::Awake() {
    instance = this;
}

void MarketManager::OnDestroy() {
    // During a scene change a newer object may already have claimed the pointer, and destroying
    // the old one must not clear it.
    if (instance == this) instance = nullptr;
}

bool MarketManager::DriveOffered() const {
    // With no telemetry the variant counts as 1, so driving is offered; a value other than 1 or 2
    // leads to the coming-soon label instead.
    int drive = Telemetry() ? Telemetry()->driveAB : 1;
    return drive == 1 || drive == 2;
}

// Null covers both a number outside the row and a car without the component, so callers need one
// check.
D_ModifiedCarReferences* MarketManager::Reference(int car) const {
    if (car < 0 || car >= static_cast<int>(carReferences.size())) return nullptr;
    return carReferences[size_t(car)];
}

bool MarketManager::Owned(int car) const {
    D_ModifiedCarReferences* reference = Reference(car);
    return reference && reference->modifiedData && reference->modifiedData->isBuy;
}

int32_t MarketManager::Price(int car) const {
    D_ModifiedCarReferences* reference = Reference(car);
    return reference && reference->modifiedData ? reference->modifiedData->price : 0;
}

void MarketManager::Start() {
    // A car without the component still gets a null entry, so an index into carReferences matches
    // the same index in cars; skipping it would shift the cars behind it.
    carReferences.clear();
    for (engine::GameObject* car : cars)
        carReferences.push_back(car ? car->GetComponent<D_ModifiedCarReferences>() : nullptr);
    if (driveButs) {
        engine::Transform* icon = driveButs->transform().Find("Icon");
        VideoIcon = icon ? icon->gameObject() : nullptr;
        videoImage = VideoIcon ? VideoIcon->GetComponent<engine::Image>() : nullptr;
    }
    // The buttons start switched off and stay so until f_Start calls CheckCar a frame later, once
    // credi is known.
    Usable(btn_Modified, false);
    Show(ObjectOf(btn_Modified), false);
    if (driveButInt) driveButInt->value = false;
    Usable(btn_BuyCar, false);
    Show(ObjectOf(btn_BuyCar), false);
    Animate(BuyButtonAni, false);
    Animate(UpgradeButtonAni, false);
    Animate(DriveButtonAni, false);
    Show(BuyButtonWhiteLine, false);
    Show(CustomizationWhiteLine, false);
    Show(DriveWhiteLine, false);
    BuyColorAdjusment(0.5f);
    Show(btn_Drives, false);
    Show(VideoIcon, PlayerPrefs::GetInt(PrefKeys::personalDriveRewardCounter) != 0);
    Show(drive_ComingSoon, !DriveOffered());
    // A stored car number from another build of the row still shows a car of this one.
    currentSlotIndex =
        std::clamp(PlayerPrefs::GetInt(PrefKeys::camPosPersonalGarage), 0, std::max(0, CarCount() - 1));
    AimCamera(true);
    // ModifiedManager::FromMarketplace reads this 1 to choose its telemetry events and the scene
    // its exit button loads.
    PlayerPrefs::SetInt(PrefKeys::StageNameLeadingToGarage, 1);
    StartCoroutine(f_Start());
}

engine::Routine MarketManager::f_Start() {
    if (btn_Home) btn_Home->onClick.Add(this, [this] { ExitHome(); });
    if (btn_Modified) btn_Modified->onClick.Add(this, [this] { OpenModifiedScene(); });
    if (btn_BuyCar) btn_BuyCar->onClick.Add(this, [this] { BuyCar(); });
    StartCoroutine(ChangeCar());
    WriteMoney();
    co_await engine::NextFrame{};
    CheckCar();
    LoadCarPrice();
    // By now every car's spots have loaded its stored record.
    co_await engine::NextFrame{};
    CheckCar();
}

void MarketManager::AimCamera(bool jump) {
    if (currentSlotIndex < 0 || currentSlotIndex >= CarCount() || !cars[size_t(currentSlotIndex)]) return;
    targetCamPos = cars[size_t(currentSlotIndex)]->transform().position();
    if (jump && cameraPrivot) cameraPrivot->SetPosition(targetCamPos);
}

void MarketManager::Update() {
    if (!cameraPrivot) return;
    // The share of the remaining distance covered this frame: 0.04 at 0.02 s, so the glide slows
    // as it nears the car. The cap at 1 keeps a frame longer than half a second from overshooting.
    float t = std::min(1.0f, 2 * engine::Time::deltaTime());
    engine::Vector3 from = cameraPrivot->position();
    cameraPrivot->SetPosition(from + (targetCamPos - from) * t);
}

// Spendable money, negative when the balance is below the next wreck's price. Taken from the whole
// balance, held at the 32-bit limits, so a balance past 2^31 never reads as a deficit.
void MarketManager::WriteMoney() {
    if (gameData) {
        uint64_t wreck = static_cast<uint64_t>(std::max<int32_t>(0, gameData->carInfo.carBuyPrice));
        credi = Money::ToInt32(Money::Difference(gameData->money, wreck));
    }
    // A deficit of 300 is written as zero, but credi itself stays at -300, which keeps even a car
    // priced 0 from being bought.
    if (txt_Money) txt_Money->text = Dollars(static_cast<uint64_t>(std::max<int32_t>(0, credi)));
}

void MarketManager::LoadCarPrice() {
    for (D_ModifiedCarReferences* reference : carReferences)
        if (reference && reference->priceText && reference->modifiedData)
            reference->priceText->text =
                Dollars(static_cast<uint64_t>(std::max<int32_t>(0, reference->modifiedData->price)));
}

void MarketManager::BuyLook(bool usable) {
    Usable(btn_BuyCar, usable);
    Animate(BuyButtonAni, usable);
    Show(BuyButtonWhiteLine, usable);
    BuyColorAdjusment(usable ? 1 : 0.5f);
}

void MarketManager::CheckCar() {
    Show(pnl_Lock, false);
    bool owned = Owned(currentSlotIndex);
    // Having exactly the price is enough: credi 5000 unlocks a car at 5000, matching the test in
    // BuyCar.
    BuyLook(!owned && credi >= Price(currentSlotIndex));
    if (owned)
        OwnedLook();
    else
        NotOwnedLook();
}

void MarketManager::NotOwnedLook() {
    Show(ObjectOf(btn_BuyCar), true);
    if (driveButInt) driveButInt->value = false;
    Animate(DriveButtonAni, false);
    Show(DriveWhiteLine, false);
    Show(VideoIcon, false);
    Show(btn_Drives, false);
    Usable(btn_Modified, false);
    Animate(UpgradeButtonAni, false);
    Show(ObjectOf(btn_Modified), false);
}

void MarketManager::OwnedLook() {
    Show(ObjectOf(btn_BuyCar), false);
    Show(btn_Drives, true);
    Usable(btn_Modified, true);
    Animate(UpgradeButtonAni, true);
    Show(ObjectOf(btn_Modified), true);
    CustomizationColorAdjusment(1);
    if (!DriveOffered()) {
        Usable(driveButs, false);
        DriveColorAdjusment(0.5f);
        return;
    }
    Show(VideoIcon, PlayerPrefs::GetInt(PrefKeys::personalDriveRewardCounter) != 0);
    if (driveButInt) driveButInt->value = true;
    // The button follows driveButInt, which was set just above; without that object it stays
    // unusable.
    Usable(driveButs, driveButInt && driveButInt->value);
    Animate(DriveButtonAni, true);
    Show(DriveWhiteLine, true);
    DriveColorAdjusment(1);
}

// Runs for as long as the routine lives, handling one press and release per round. The waits
// inside the loops give the frame back; without them the program would hang.
engine::Routine MarketManager::ChangeCar() {
    for (;;) {
        while (!engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
        engine::Vector2 press = Pointer();
        while (engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
        Swipe(press, Pointer());
        co_await engine::NextFrame{};
    }
}

void MarketManager::Swipe(engine::Vector2 press, engine::Vector2 release) {
    engine::Vector2 travel = release - press;
    // Travel is measured along both axes: a press at x 500 released at x 260 on the same height
    // moved 240, which beats 200 and goes to the next car. A steep drag counts too, with the
    // horizontal end points choosing the side.
    if (std::sqrt(travel.x * travel.x + travel.y * travel.y) > kSwipeDistance) {
        if (release.x > press.x) {
            if (currentSlotIndex > 0) --currentSlotIndex;
        } else if (currentSlotIndex < CarCount()) {
            ++currentSlotIndex;
        }
    }
    // From the last of five cars the step above gives 5, which this brings back to 4; an empty row
    // gives 0.
    currentSlotIndex = std::clamp(currentSlotIndex, 0, std::max(0, CarCount() - 1));
    AimCamera(false);
    CheckCar();
}

// The buy button's look is the guard a player sees; the purchase checks again, so a stale look or
// a second tap can never buy a car twice or take more than the money above the next wreck.
void MarketManager::BuyCar() {
    D_ModifiedCarReferences* reference = Reference(currentSlotIndex);
    if (!gameData || !reference || !reference->modifiedData) return;
    ModifiedData& record = *reference->modifiedData;
    WriteMoney();
    if (record.isBuy || record.price < 0 || credi < record.price) {
        CheckCar();
        return;
    }
    if (audioManager) audioManager->BuyCar();
    // With 10000 in the balance and a wreck at 3000, credi is 7000; a car at 5000 leaves 5000 in
    // the balance and credi at 2000. A refusal here leaves the record unsold.
    if (!Money::TrySpend(gameData->money, static_cast<uint64_t>(record.price))) return;
    WriteMoney();
    if (Telemetry()) {
        Telemetry()->SendBuyPersonalGarageCar(record.price, credi);
        Telemetry()->SendPersonalCarBuy(currentSlotIndex);
    }
    record.isBuy = true;
    PlayerPrefs::SetInt(PrefKeys::camPosPersonalGarage, currentSlotIndex);
    // Keeps the first two purchases, in the numbering of the customisation scene: index 0 is
    // stored as 6. ModifiedManager looks its current car up in this list to shorten the shop.
    if (static_cast<int>(gameData->firstOpenPersonalCarsID.size()) < kFirstCarsRemembered)
        gameData->firstOpenPersonalCarsID.push_back(currentSlotIndex + kFirstCarNumber);
    // Ownership and balance are stored separately, so both saves are needed to keep a purchase
    // consistent.
    ModifiedManager::Save(record);
    DataManager::Save(*gameData);
    CheckCar();
    StartCoroutine(OpenEffect());
}

engine::Routine MarketManager::OpenEffect() {
    Show(winEffect, true);
    co_await engine::Seconds{kWinEffectSeconds};
    Show(winEffect, false);
}

void MarketManager::OpenModifiedScene() {
    if (audioManager) audioManager->ClickSound();
    PlayerPrefs::SetInt(PrefKeys::camPosPersonalGarage, currentSlotIndex);
    PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, currentSlotIndex + kFirstCarNumber);
    int list = currentSlotIndex < static_cast<int>(modifiedPriceDataIndex.size())
                   ? modifiedPriceDataIndex[size_t(currentSlotIndex)]
                   : 0;
    PlayerPrefs::SetInt(PrefKeys::modifiedcarorder, list);
    engine::SceneManager::LoadScene("New_Modified");
}

void MarketManager::GetRideCar() {
    if (audioManager) audioManager->ClickSound();
    // The counter is 0 until the first ride, which is free; setting it to 1 sends later rides
    // through the video and makes OwnedLook show the video icon.
    if (PlayerPrefs::GetInt(PrefKeys::personalDriveRewardCounter) == 0) {
        PlayerPrefs::SetInt(PrefKeys::personalDriveRewardCounter, 1);
        OpenDriveScene();
        return;
    }
    if (Telemetry()) Telemetry()->SendPersonalGarageDriveButton(currentSlotIndex);
    ADManager::Instance()->ShowRewardAds([this] { OpenDriveScene(); });
}

void MarketManager::DriveButton() {
    if (Telemetry()) Telemetry()->SendPersonalGarageDriveButton(currentSlotIndex);
}

void MarketManager::OpenDriveScene() {
    // The third car, index 2, is stored as 8, the numbering the customisation scene also reads.
    PlayerPrefs::SetInt(PrefKeys::modifiedcarinfo, currentSlotIndex + kFirstCarNumber);
    if (DriveOffered()) engine::SceneManager::LoadScene("FreeDriveV2");
}

void MarketManager::ExitHome() {
    if (audioManager) audioManager->ClickSound();
    engine::SceneManager::LoadScene("PurchaseScene");
}

void MarketManager::CustomizationColorAdjusment(float alpha) {
    SetAlpha(CustomizationText, alpha);
}

void MarketManager::DriveColorAdjusment(float alpha) {
    SetAlpha(DriveText, alpha);
    SetAlpha(videoImage, alpha);
}

void MarketManager::BuyColorAdjusment(float alpha) {
    SetAlpha(BuyText, alpha);
}
