#include "level/GameManager.h"

#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/FirstRunSettings.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "telemetry/ZembloManager.h"

using engine::PlayerPrefs;

GameManager* GameManager::instance = nullptr;

namespace {

constexpr const char* kStagesObject = "STAGES";
constexpr const char* kFreeDriveScene = "FreeDriveCarMain";
constexpr float kStageEffectSeconds = 0.7f;

// Remote variants at their defaults when the run has no remote configuration (a level opened
// directly, a bare test scene).
const ZembloManager* Variants() {
    return ZembloManager::instance;
}
int ExpertiseAB() {
    return Variants() ? Variants()->expertiseAB : 0;
}
int LevelEndInterstitialAB() {
    return Variants() ? Variants()->level_end_interstitialAB : 0;
}
int LevelCarDrive() {
    return Variants() ? Variants()->level_car_drive : 0;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
}

void GameManager::OnEnable() {
    EventManager::LevelCarDriveScene.Add(this, [this] { OpenFreeDriveLevel(); });
    EventManager::LevelEndOpen.Add(this, [this] { OpenAuctionEndLevel(); });
}

void GameManager::OnDisable() {
    EventManager::LevelCarDriveScene.Remove(this);
    EventManager::LevelEndOpen.Remove(this);
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::Start() {
    StartCoroutine(GameSetup());
    if (ZembloManager::instance && stageManager)  // no telemetry in a level opened directly
        ZembloManager::instance->SendPlayerStartsPlayLevel(ToString(stageManager->levelType));
}

engine::Routine GameManager::GameSetup() {
    if (engine::GameObject* stages = engine::GameObject::Find(kStagesObject))
        stageManager = stages->GetComponent<StageManager>();
    audioManager = AudioManager::instance;
    Settings();
    co_await engine::NextFrame{};
    if (UIManager* hud = SceneSingleton::Require<UIManager>("GameManager::GameSetup"))
        hud->CloseMissionPanel();
    if (sceneType != SceneType::Rewarded) StageManagerStart();
}

void GameManager::StageManagerStart() {
    if (stageManager) stageManager->StageManagerStart();
}

void GameManager::OpenAuctionLevel() {
    // The count rises once per level, however often the end is reached (a ride declined after
    // the end screen, a second end sequence).
    if (!levelCounted_ && gameData) {
        gameData->level += 1;
        levelCounted_ = true;
    }
    // The ride offer holds the end once; its decline comes back here and must lead on to the sale,
    // or the "No, thanks" button would only offer the ride again.
    if (LevelCarDrive() == 1 && !rideOffered_) {
        rideOffered_ = true;
        EventManager::LevelCarDrive();
        return;
    }
    OpenSale();
}

void GameManager::OpenAuctionEndLevel() {
    ClickSound();
    OpenSale();
}

// Unknown variant values take the standard flow, so a level end always leads on.
void GameManager::OpenSale() {
    bool plates = ExpertiseAB() == 1;
    OstraControlLevelEvent();
    if (LevelEndInterstitialAB() == 1)
        EventManagement::onCallLoadLevel(plates ? LoadLevelType::PlateAuction : LoadLevelType::Auction);
    else
        engine::SceneManager::LoadScene(plates ? "PlateAuction" : "Auction");
}

void GameManager::OpenFreeDriveLevel() {
    ClickSound();
    OstraControlLevelEvent();
    PlayerPrefs::SetInt(PrefKeys::FreeDriveLevelValue, LevelValue);
    engine::SceneManager::LoadScene(kFreeDriveScene);
}

void GameManager::OstraControlLevelEvent() {
    if (!gameData) return;
    std::string token = engine::Services::Settings().LevelMilestoneToken(gameData->level);
    if (!token.empty()) engine::Services::Attribution().TrackEvent(token);
}

int GameManager::WhichCar() const {
    return gameData ? gameData->currentCarID : 0;
}

engine::Routine GameManager::StageEffect() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("GameManager::StageEffect"))
        audio->GlowAudio();
    if (stagePassEffect) stagePassEffect->SetActive(true);
    co_await engine::Seconds{kStageEffectSeconds};
    if (stagePassEffect) stagePassEffect->SetActive(false);
}

void GameManager::Settings() {
    FirstRunSettings::Apply();
}

void GameManager::ClickSound() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("GameManager::ClickSound"))
        audio->ClickSound();
}
