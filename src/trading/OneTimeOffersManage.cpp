/*
 * Runs the special car's offer screen from the gift box to the player's answer. Start either plays
 * the box animation or skips it, and both ways end in ShowOffer, which starts the delayed refuse
 * button. GetOffer leads through a reward video to GetCar, which records the car and starts the
 * level; NoThanks leaves for a hub scene. The flags taken_ and leaving_ keep further taps from
 * starting a second answer, and gameData must be set before the offer is shown.
 */
#include "trading/OneTimeOffersManage.h"

#include <algorithm>
#include <string>

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/EventManagement.h"
#include "core/FirstRunSettings.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Services.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

namespace {

// The run's telemetry and remote values, missing only in a bare test scene or a level opened
// directly (start-up reports any other loss): nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void OneTimeOffersManage::Start() {
    // Without remote values the variant is 1, so the box plays; only variant 0 goes straight to
    // the offer.
    int giftVariant = Telemetry() ? Telemetry()->secretCarGiftBoxAB : 1;
    if (giftVariant != 0) {
        StartCoroutine(UnlockGiftBox());
        return;
    }
    Show(GiftPanel, false);
    ShowOffer();
}

void OneTimeOffersManage::ShowPercent(int value) {
    if (percentText) percentText->text = "%" + std::to_string(value);
}

engine::Routine OneTimeOffersManage::UnlockGiftBox() {
    co_await engine::Seconds{0.07f};
    if (audioManager) audioManager->BoxAudio();
    int value = kGiftStartPercent;
    ShowPercent(value);
    // Twenty steps take the text from 80 to 100 percent and add 0.4 to the fill in about 1.8
    // seconds.
    for (int step = 0; step < kGiftSteps; ++step) {
        engine::Services::Haptics().Pulse(engine::HapticPulse::Selection);
        if (lockedGiftBox) lockedGiftBox->SetFillAmount(lockedGiftBox->fillAmount() + 0.02f);
        ShowPercent(++value);
        co_await engine::Seconds{0.09f};
    }
    Show(openGiftParticle, true);
    if (anim) anim->SetEnabled(true);
    co_await engine::Seconds{1};
    Show(openGiftParticle, false);
    Show(confetti, true);
    co_await engine::Seconds{1};
    Show(GiftPanel, false);
    ShowOffer();
}

void OneTimeOffersManage::ShowOffer() {
    Show(offerPanel, true);
    StartCoroutine(wait());
    OldUserControl();
}

engine::Routine OneTimeOffersManage::wait() {
    co_await engine::Seconds{kRefuseDelay};
    Show(LoseItObj, true);
}

void OneTimeOffersManage::OldUserControl() {
    DataManager::RenumberOldSave(*gameData);
}

void OneTimeOffersManage::Settings() {
    FirstRunSettings::Apply();
}

void OneTimeOffersManage::GetOffer() {
    if (taken_ || leaving_) return;
    if (audioManager) audioManager->ClickSound();
    if (Telemetry()) Telemetry()->SendPlayerTapsGetSecretCar(CarIndex());
    // The car is granted in the callback, not here, so a tap alone changes nothing in the record.
    ADManager::Instance()->ShowRewardAds([this] { GetCar(); });
}

// Once: a second finished video must not record the car twice or move it to another bay.
void OneTimeOffersManage::GetCar() {
    const int index = CarIndex();
    if (taken_ || index < 0 || index >= static_cast<int>(gameData->offerCarInfo.size())) return;
    taken_ = true;
    GameData& data = *gameData;
    data.offerCarInfo[index] = true;
    // Adds to the list only while it holds fewer than two cars.
    if (data.firstOpenOfferCarsID.size() <= 1) data.firstOpenOfferCarsID.push_back(index);
    // The counter list may be shorter than the car list; it is extended with zeros so the write at
    // index below stays in range.
    if (data.offerCarUnlockCounter.size() < data.offerCarInfo.size())
        data.offerCarUnlockCounter.resize(data.offerCarInfo.size(), 0);
    // Counted after this car is marked, so bays start at 0: with two cars already owned, the new
    // one makes three and gets bay 2.
    int bay = static_cast<int>(std::count(data.offerCarInfo.begin(), data.offerCarInfo.end(), true)) - 1;
    data.offerCarUnlockCounter[index] = bay;
    engine::PlayerPrefs::SetInt(PrefKeys::camPosGarage, bay);
    DataManager::Save(data);
    if (levelBarCG) levelBarCG->alpha = 1;
    StartCoroutine(StartLoadScene());
}

engine::Routine OneTimeOffersManage::StartLoadScene() {
    Settings();
    co_await engine::Seconds{1};
    if (GameManager* driver = SceneSingleton::Require<GameManager>("OneTimeOffersManage::StartLoadScene"))
        driver->StageManagerStart();
    gameObject()->SetActive(false);
}

void OneTimeOffersManage::NoThanks() {
    if (taken_ || leaving_) return;
    // Set before anything else so that a second tap sends no second event and requests no second
    // scene.
    leaving_ = true;
    if (audioManager) audioManager->ClickSound();
    if (Telemetry()) Telemetry()->SendPlayerTapsLoseItSecretCar(CarIndex());
    int flow = Telemetry() ? Telemetry()->expertiseAB : 0;
    EventManagement::onCallLoadLevel(flow == 1 ? LoadLevelType::NewPurchaseScene
                                               : LoadLevelType::PurchaseScene);
}
