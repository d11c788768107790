/*
 * Runs one free drive from countdown to end panel. Start shows the level's car and starts
 * Countdown, which finally opens the controls and sets the static TimePanelValue that lets the car
 * drive. FixedUpdate then drains the fuel image, whose fill amount is itself the fuel count. When
 * it runs out, DrainFuel clears the flag and shows the end panel, and the engine sound gives way
 * to music. The remaining methods replay the drive or go on to an auction.
 */
#include "driving/FreeDriveManager.h"

#include "ads/ADManager.h"
#include "core/EventManagement.h"
#include "core/LoadLevelType.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

using engine::PlayerPrefs;

namespace {

constexpr float kEngineFadePerStep = 0.1f;
constexpr float kEngineSilent = 0.05f;
constexpr float kMusicRisePerStep = 0.05f;
constexpr float kMusicTop = 0.46f;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool FingerHeld() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

}  // namespace

void FreeDriveManager::Start() {
    levelValue_ = PlayerPrefs::GetInt(PrefKeys::FreeDriveLevelValue);
    // A stored number without a car of its own shows none rather than another level's car.
    if (LevelCars && levelValue_ >= 0 && levelValue_ < LevelCars->transform().childCount())
        LevelCars->transform().GetChild(levelValue_)->gameObject()->SetActive(true);
    TimePanelValue = false;
    StartCoroutine(Countdown());
}

void FreeDriveManager::OnDestroy() {
    TimePanelValue = false;  // no car of another scene may drive on a stale timer
}

// The car is released 1 + 3 + 0.85 = 4.85 s after the start. Missing texts or panels are skipped,
// but the waits still run.
engine::Routine FreeDriveManager::Countdown() {
    if (StartTimeText) StartTimeText->text = "";
    co_await engine::Seconds{1};
    for (const char* count : {"3", "2", "1"}) {
        if (StartTimeText) StartTimeText->text = count;
        co_await engine::Seconds{1};
    }
    if (StartTimeText) StartTimeText->SetEnabled(false);
    if (DriveTimeText) Show(DriveTimeText->gameObject(), true);
    co_await engine::Seconds{0.85f};
    if (StartTimeText) Show(StartTimeText->gameObject(), false);
    if (DriveTimeText) Show(DriveTimeText->gameObject(), false);
    Show(JoystickPanel, true);
    Show(DriveTimePanel, true);
    TimePanelValue = true;
    if (levelValue_ <= 0) Show(TutorialPanel, true);
}

void FreeDriveManager::FixedUpdate() {
    if (FingerHeld()) Show(TutorialPanel, false);
    // The lookup repeats each step until a tagged object with an audio source turns up.
    if (!CarEngine)
        if (engine::GameObject* car = engine::GameObject::FindWithTag("Finish"))
            CarEngine = car->GetComponent<engine::AudioSource>();
    if (TimePanelValue) DrainFuel();
    // The exact test works because DrainFuel writes 0 itself; the fade can begin in the same step
    // that empties the tank.
    if (DriveTimeImage && DriveTimeImage->fillAmount() == 0) FadeEngineIntoMusic();
}

void FreeDriveManager::DrainFuel() {
    if (!DriveTimeImage) return;
    if (DriveTimeImage->fillAmount() >= kEmptyBelow) {
        DriveTimeImage->SetFillAmount(DriveTimeImage->fillAmount() - kFuelPerStep);
        return;
    }
    DriveTimeImage->SetFillAmount(0);
    Show(JoystickPanel, false);
    Show(TimeEndPanel, true);
    Show(DriveTimePanel, false);
    TimePanelValue = false;
}

// Takes one step of the change per call. The music starts only when the engine is at or below
// kEngineSilent, already switched off, or absent.
void FreeDriveManager::FadeEngineIntoMusic() {
    if (CarEngine && CarEngine->enabled() && CarEngine->volume() > kEngineSilent) {
        CarEngine->SetVolume(CarEngine->volume() - kEngineFadePerStep);
        return;
    }
    if (CarEngine) CarEngine->SetEnabled(false);
    if (!BackgroundMusic) return;
    BackgroundMusic->SetEnabled(true);
    // The last rise may pass the mark: from 0 the music settles at about 0.5, as 0.45 is still
    // below 0.46.
    if (BackgroundMusic->volume() < kMusicTop)
        BackgroundMusic->SetVolume(BackgroundMusic->volume() + kMusicRisePerStep);
}

void FreeDriveManager::ClickSound() {
    if (audioManager) audioManager->ClickSound();
}

void FreeDriveManager::ReplyDrive() {
    ClickSound();
    // The reward callback may come after this manager is gone; self.get() is then null and nothing
    // loads.
    engine::Ref<FreeDriveManager> self(this);
    ADManager::Instance()->ShowRewardAds([self] {
        if (FreeDriveManager* manager = self.get()) manager->OpenFreeDriveLevelReply();
    });
}

void FreeDriveManager::OpenFreeDriveLevelReply() {
    ClickSound();
    engine::SceneManager::LoadScene(kSceneName);
}

// Variant values outside the table leave the player on the end panel.
void FreeDriveManager::OpenAuctionEndLevel() {
    ClickSound();
    // Without a ZembloManager both values are 0, which loads the Auction scene directly.
    const ZembloManager* remote = ZembloManager::instance;
    int plates = remote ? remote->expertiseAB : 0;
    int interstitial = remote ? remote->level_end_interstitialAB : 0;
    if (plates != 0 && plates != 1) return;
    // A value of 1 hands the load to the event, 0 loads the scene here: plates 1 with interstitial
    // 0 loads PlateAuction.
    if (interstitial == 1)
        EventManagement::onCallLoadLevel(plates == 1 ? LoadLevelType::PlateAuction : LoadLevelType::Auction);
    else if (interstitial == 0)
        engine::SceneManager::LoadScene(plates == 1 ? "PlateAuction" : "Auction");
}
