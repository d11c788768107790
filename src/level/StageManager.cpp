/*
 * Plays the stages of a level one after the other as a chain of coroutines. Start numbers the
 * stages and hands over the tool levels, then StageManagerStart sets the chain going, and every
 * NextStage call closes the running stage and opens the following one. The shared state is
 * currentStageID: NextStageFunction raises it as its last step, so during play the running stage
 * is currentStageID - 1. Once it reaches stageCount, the camera returns to its end pose and
 * GameOver leads out of the level.
 */
#include "level/StageManager.h"

#include <algorithm>
#include <utility>

#include "core/EventManagement.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "core/stage/IFizikler.h"
#include "core/stage/IScrewStage.h"
#include "core/stage/IStagePreparation.h"
#include "core/stage/IUpgradeable.h"
#include "core/stage/PhysicsChecker.h"
#include "level/AudioManager.h"
#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/LevelManager.h"
#include "level/UIManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "telemetry/ZembloManager.h"

using engine::GameObject;

StageManager* StageManager::instance = nullptr;

namespace {

constexpr float kCamPosSpeed = 6.5f;
constexpr float kCamRotSpeed = 4.0f;
constexpr float kFastLevelTimeScale = 1.2f;
constexpr int kFastLevelsUpTo = 10;

// The remote values are absent in a level opened directly; the default variant applies.
int ReklamAB() {
    return ZembloManager::instance ? ZembloManager::instance->reklamAB : 0;
}

// The first T on the stage object or below it whose objects are switched on from the stage down;
// the stage object's own flag does not count, since stages wait switched off for their turn.
template <class T>
T* FindOnStage(const GameObject& object) {
    // Depth first in child order: a component on the object itself wins over those below it, and a
    // switched-off child hides its whole subtree.
    if (T* own = object.GetComponent<T>()) return own;
    for (engine::Transform* child : object.transform().children()) {
        const GameObject& below = *child->gameObject();
        if (!below.activeSelf()) continue;
        if (T* found = FindOnStage<T>(below)) return found;
    }
    return nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PhysicsChecker, and unique_ptr needs the complete type to delete it.
StageManager::StageManager() = default;
StageManager::~StageManager() = default;

void StageManager::Awake() {
    instance = this;
}

void StageManager::OnDestroy() {
    // The test keeps a runner that is destroyed late from clearing the pointer of a newer one that
    // has already registered itself.
    if (instance == this) instance = nullptr;
}

// Null when the scene has no GameManager or that has no record, so callers test the result before
// reading a level.
GameData* StageManager::Data() const {
    GameManager* driver = SceneSingleton::Require<GameManager>("StageManager::Data");
    return driver ? driver->gameData : nullptr;
}

void StageManager::Start() {
    // The router lives from the start-up scene on: absent in a level opened directly.
    if (LevelManager::instance) LevelManager::instance->currentLevelType = levelType;
    // Never set back: the rest of the run keeps the faster clock.
    if (GameData* data = Data(); data && data->level <= kFastLevelsUpTo && ReklamAB() == 2)
        engine::Time::SetTimeScale(kFastLevelTimeScale);
    // Comes before PrepareStages, so the stage orders and tool levels are already set when the
    // stages prepare themselves.
    RegisterStages();
    if (engine::Camera* camera = engine::Camera::main()) {
        // The pose the camera has at this point, before the first stage moves it, is the one the
        // level end travels back to.
        CameraEndPos = camera->transform().position();
        CameraEndRot = camera->transform().rotation();
    }
    PrepareStages();
}

void StageManager::PrepareStages() {
    for (GameObject* stage : stages) {
        if (!stage) continue;
        if (IStagePreparation* preparation = FindOnStage<IStagePreparation>(*stage))
            preparation->PrepareAtLevelStart();
    }
}

void StageManager::RegisterStages() {
    std::vector<IUpgradeable*> upgradeables;
    // Counts just the mechanics that own a bar segment. Three mechanics flagged true, false, true
    // get stage orders 0, 1, 2, while the first and third get progress orders 0 and 1.
    int progressIndex = 0;
    for (int j = 0; j < stageCount(); ++j) {
        if (!stages[j]) continue;
        if (IFizikler* mechanic = FindOnStage<IFizikler>(*stages[j])) {
            // The flag list may be shorter than the stage list; a stage without a flag owns no
            // segment.
            bool owns = j < static_cast<int>(progressBarNextStage.size()) && progressBarNextStage[j];
            mechanic->SetStageOrder(j);
            mechanic->SetStageProgress(owns);
            if (owns) mechanic->SetProgressOrder(progressIndex++);
        }
        if (IUpgradeable* upgradeable = FindOnStage<IUpgradeable>(*stages[j]))
            upgradeables.push_back(upgradeable);
    }
    // The checker takes over the collected list, in playing order, and must exist before the
    // levels can be applied to it. Without a record no levels are set.
    physicsChecker = std::make_unique<PhysicsChecker>(std::move(upgradeables));
    if (GameData* data = Data()) physicsChecker->SetPhysicLevels(data->physicLevels);
}

std::vector<IScrewStage*> StageManager::GetScrewPhysics(int fromThisOrder) const {
    std::vector<IScrewStage*> run;
    // A negative start counts as 0, and a start past the last stage gives an empty list.
    for (int j = std::max(fromThisOrder, 0); j < stageCount(); ++j) {
        IScrewStage* screws = stages[j] ? FindOnStage<IScrewStage>(*stages[j]) : nullptr;
        // Stages without screws are passed over before their flag is read, so a segment owned by
        // such a stage does not end the run. With screws on stages 1 and 3 and flags on 2 and 3, a
        // start at 1 returns both screw stages.
        if (!screws) continue;
        run.push_back(screws);
        if (j < static_cast<int>(progressBarNextStage.size()) && progressBarNextStage[j]) break;
    }
    return run;
}

void StageManager::StageManagerStart() {
    StartCoroutine(StartFirstStage());
}

engine::Routine StageManager::StartFirstStage() {
    co_await engine::NextFrame{};
    // With currentStageID still 0 there is no stage to end, so this call traces no end, plays no
    // sparkles and goes straight to opening stage 0.
    NextStage(false);
}

void StageManager::SkipStage() {
    // Must be set before the call: NextStage reads it to choose the trace word and then clears it.
    skipRequested_ = true;
    NextStage(false);
}

void StageManager::NextStage(bool NotWait) {
    int finished = currentStageID - 1;
    // Before the first stage the index is -1 and nothing is traced. Since currentStageID moves on
    // only when the next stage opens, a repeated call in between sees the same index, and
    // lastEndedStage_ keeps its end from being traced twice.
    if (finished >= 0 && finished != lastEndedStage_) {
        TraceStage(skipRequested_ ? "skip" : "end", finished);
        lastEndedStage_ = finished;
    }
    // Cleared here so that a skip marks one stage end and the following one is traced as a normal
    // end.
    skipRequested_ = false;
    UIManager* hud = SceneSingleton::Require<UIManager>("StageManager::NextStage");
    if (hud && hud->b_skipStageButton) hud->b_skipStageButton->gameObject()->SetActive(false);
    if (HapticManager* haptics = SceneSingleton::Require<HapticManager>("StageManager::NextStage"))
        haptics->hapticType = HapticType::off;
    // Asks about the stage that has just finished, not the next: with currentStageID at 2, flag 1
    // decides whether the bar advances with its effect.
    bool finishedOwnsSegment = currentStageID > 0 &&
                               currentStageID - 1 < static_cast<int>(progressBarNextStage.size()) &&
                               progressBarNextStage[currentStageID - 1];
    if (finishedOwnsSegment)
        StartCoroutine(WaitForSparkles(NotWait));
    else
        StartCoroutine(NextStageFunction(NotWait));
    if (currentStageID < stageCount() && hud) hud->AllTutorialClose();
}

engine::Routine StageManager::WaitForSparkles(bool NotWait) {
    // The finished stage disappears before the effect plays, and the screen stays without a stage
    // until NextStageFunction opens the next.
    SetAllStagesActive(false);
    if (GameManager* driver = SceneSingleton::Require<GameManager>("StageManager::WaitForSparkles"))
        driver->StartCoroutine(driver->StageEffect());
    // Raised before it is passed on, so the bar is told 1 for the first completed segment.
    ++currentProgressBarID;
    if (LevelBar* bar = SceneSingleton::Require<LevelBar>("StageManager::WaitForSparkles"))
        bar->StageComplate(currentProgressBarID);
    co_await engine::RealSeconds{0.8f};
    StartCoroutine(NextStageFunction(NotWait));
}

engine::Routine StageManager::NextStageFunction(bool NotWait) {
    // The extra half second applies to the opening of the level, not to later stages.
    if (currentStageID == 0) co_await engine::Seconds{0.5f};
    if (currentStageID >= stageCount()) {
        SetAllStagesActive(false);
        if (CamMove* mover = SceneSingleton::Require<CamMove>("StageManager::NextStageFunction"))
            mover->SetCameraTransform(CameraEndPos, CameraEndRot, kCamPosSpeed, kCamRotSpeed);
        // As before a stage, the pause lets the camera set off before its readiness is tested.
        co_await engine::Seconds{0.1f};
        co_await WaitForCamera();
        co_await engine::Seconds{0.5f};
        StartCoroutine(GameOver());
        // Must leave here: currentStageID is past the last stage, and the code below uses it as an
        // index.
        co_return;
    }
    SetAllStagesActive(false);
    // A view list shorter than the stage list counts as null entries. The camera then stays where
    // it is, and both the pause and the wait for it are skipped.
    engine::Transform* camPos =
        currentStageID < static_cast<int>(stagesCamPos.size()) ? stagesCamPos[currentStageID] : nullptr;
    CamMove* mover = camPos ? SceneSingleton::Require<CamMove>("StageManager::NextStageFunction") : nullptr;
    if (mover) {
        mover->SetCameraTransform(*camPos, kCamPosSpeed, kCamRotSpeed);
        // Without the pause the camera has not moved yet when readiness is tested, so the stage
        // starts at once and the camera travels while it runs.
        if (!NotWait) co_await engine::Seconds{0.1f};
        co_await WaitForCamera();
    }
    GameObject* stage = stages[currentStageID];
    if (stage) {
        stage->SetActive(true);
        TraceStage("start", currentStageID);
        MidLevelInterstitial(*stage);
    }
    // Counts a null stage too, which keeps the index in step with the camera and segment lists.
    ++currentStageID;
}

// Frame by frame, testing first: an arrived camera costs no frame. A missing mover is reported by
// the caller that set its target.
engine::Routine StageManager::WaitForCamera() {
    while (CamMove::instance && !CamMove::instance->ready) co_await engine::NextFrame{};
}

// One trace line when a stage starts and when it hands on, so a run can be followed stage by stage.
void StageManager::TraceStage(const char* state, int index) const {
    // Besides a closed trace, this filters out indices outside the list and null entries, so
    // callers need not check them.
    if (!engine::Trace::IsOpen() || index < 0 || index >= stageCount() || !stages[index]) return;
    const IFizikler* mechanic = FindOnStage<IFizikler>(*stages[index]);
    // A stage without a mechanic, or with one that gives no name, is still traced, as "none".
    const char* name = mechanic ? mechanic->fizikName() : nullptr;
    engine::Trace::Write("stage", {{"state", state},
                                   {"scene", engine::SceneManager::GetActiveSceneName()},
                                   {"order", mechanic ? mechanic->ProgressOrder() : 0},
                                   {"mechanic", name ? name : "none"}});
}

void StageManager::MidLevelInterstitial(const GameObject& stage) const {
    GameData* data = Data();
    // Applies to levels 1 to 9 in variant 1; without a record no ad is asked for.
    if (!data || data->level < 1 || data->level > 9 || ReklamAB() != 1) return;
    // Looks at the stage object itself, not at its children. Progress orders start at 0, so the
    // order 2 tested below belongs to the third mechanic that owns a segment.
    const IFizikler* mechanic = stage.GetComponent<IFizikler>();
    // The router lives from the start-up scene on: absent in a level opened directly.
    if (mechanic && mechanic->ProgressOrder() == 2 && LevelManager::instance)
        LevelManager::instance->LoadInterstitial();
}

engine::Routine StageManager::GameOver() {
    GameManager* driver = SceneSingleton::Require<GameManager>("StageManager::GameOver");
    if (UIManager* hud = SceneSingleton::Require<UIManager>("StageManager::GameOver")) hud->NextCheckList();
    if (driver && driver->WinEffect) driver->WinEffect->SetActive(true);
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("StageManager::GameOver")) {
        // The cancel comes first so that it cannot cut off the confetti sound.
        audio->cancelAudio();
        audio->Confetti();
    }
    co_await engine::Seconds{0.5f};
    // Looked up again after the wait rather than carried across it, as the HUD may have changed in
    // the meantime.
    UIManager* hud = SceneSingleton::Require<UIManager>("StageManager::GameOver");
    if (hud && hud->p_inGamePanel) hud->p_inGamePanel->SetActive(false);
    co_await engine::Seconds{1.0f};
    // A normal level ends with the auction; other level types show the reward pop-up and go on to
    // the garage.
    if (levelType == LevelType::Normal) {
        if (driver) driver->OpenAuctionLevel();
        co_return;
    }
    if (popUp) popUp->SetActive(true);
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("StageManager::GameOver"))
        audio->unlockBoxAudio();
    StartCoroutine(waitRewardPurchase());
}

engine::Routine StageManager::waitRewardPurchase() {
    // A fixed wait: what the player does with the pop-up is not looked at here.
    co_await engine::Seconds{2.0f};
    EventManagement::onCallLoadLevel(LoadLevelType::Garage);
}

void StageManager::SetAllStagesActive(bool active) {
    for (GameObject* stage : stages)
        if (stage) stage->SetActive(active);
}

void StageManager::RideCar() {
    if (GameManager* driver = SceneSingleton::Require<GameManager>("StageManager::RideCar"))
        driver->OpenFreeDriveLevel();
}

void StageManager::DenyRide() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("StageManager::DenyRide"))
        audio->ClickSound();
    if (GameManager* driver = SceneSingleton::Require<GameManager>("StageManager::DenyRide"))
        driver->OpenAuctionLevel();
}
