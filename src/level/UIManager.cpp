/*
 * Drives the HUD of a level: Start fills in the captions and pictures, and the button handlers,
 * added a frame later, pass the player's taps on to the stage runner. The runner calls back into
 * the HUD, closing tutorials between stages and updating the gift checklist at the level end. The
 * level and gift count come from gameData, while the stored LevelFreeDrive flag decides how the
 * drive offer behaves. Most widget pointers may be null, in which case that part is skipped.
 */
#include "level/UIManager.h"

#include <string>

#include "ads/ADManager.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Transform;

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The box itself must not be null; a child that is not found is ignored.
void SetChildActive(Transform* box, const char* child, bool active) {
    if (Transform* t = box->Find(child)) t->gameObject()->SetActive(active);
}

}  // namespace

UIManager* UIManager::instance = nullptr;

void UIManager::Awake() {
    instance = this;
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

int UIManager::Level() const {
    // Without a record the level counts as 0, which announces no tool and stays below the
    // checklist's level limit.
    return gameData ? gameData->level : 0;
}

void UIManager::Start() {
    StartCoroutine(ButtonAddListener());
    if (LevelText)
        if (auto* caption = LevelText->GetComponent<engine::Text>())
            caption->text = "LEVEL " + std::to_string(Level());
    // The bar is given one more than the caption: at level 4 the caption reads "LEVEL 4" and the
    // bar gets 5.
    if (LevelBar* bar = SceneSingleton::Require<LevelBar>("UIManager::Start")) bar->LevelText(Level() + 1);
    UIReady();
    CurrentProgress = 0;
    SetMechanicUI();
    // The picture matches what DriveButton will do: the default one while the free drive is
    // unused, the other once a drive costs an ad.
    if (DriveButtonImage)
        DriveButtonImage->sprite =
            PlayerPrefs::GetInt(PrefKeys::LevelFreeDrive) != 0 ? RwDriveSprite : DefaultDriveSprite;
}

// One frame late, so that the stage runner of the scene exists whatever the creation order.
engine::Routine UIManager::ButtonAddListener() {
    co_await engine::NextFrame{};
    if (b_startMissionButton)
        b_startMissionButton->onClick.Add(this, [this] {
            CloseMissionPanel();
            // The runner is looked up at the tap, not captured when the handler is added, so no
            // stale pointer can be kept.
            StageManager* stages = SceneSingleton::Require<StageManager>("UIManager start-mission button");
            if (stages) stages->StageManagerStart();
        });
    if (b_nextStageButton)
        b_nextStageButton->onClick.Add(this, [] {
            if (StageManager* stages = SceneSingleton::Require<StageManager>("UIManager next-stage button"))
                stages->NextStage(false);
        });
    if (b_skipStageButton) b_skipStageButton->onClick.Add(this, [this] { SkipNextStage(); });
}

void UIManager::UIReady() {
    SetActive(p_missionPanel, false);
    SetActive(p_tutorialPanel, false);
}

void UIManager::CloseMissionPanel() {
    SetActive(p_missionPanel, false);
    SetActive(p_inGamePanel, true);
}

void UIManager::SetMechanicUI() {
    std::shared_ptr<engine::Sprite> picture;
    // A new tool is announced at every third level from 3 to 15. Level 6 shows the grinder, while
    // level 7 returns early and leaves the picture as it was built.
    switch (Level()) {
        case 3:
            picture = hammer;
            break;
        case 6:
            picture = grinder;
            break;
        case 9:
            picture = lever;
            break;
        case 12:
            picture = drill;
            break;
        case 15:
            picture = weld;
            break;
        default:
            return;
    }
    if (MechanicUI)
        if (auto* image = MechanicUI->GetComponent<engine::Image>()) image->overrideSprite = picture;
}

void UIManager::ShowSkipButton() {
    if (b_skipStageButton) b_skipStageButton->gameObject()->SetActive(true);
}

void UIManager::SkipNextStage() {
    if (ZembloManager::instance) {  // no telemetry in a level opened directly
        // Reported before SkipStage moves the level on, so that the name and number are read in
        // the state the player tapped in.
        if (StageManager* stages = StageManager::instance)
            ZembloManager::instance->SendPlayerTapsNextStageBtn(stages->stageName,
                                                                stages->zembloStageCounter);
        else
            engine::Log::Warning("next_stage_tapped was asked for outside a restoration level; not sent");
    }
    // Set before SkipStage, because ending a stage that owns a segment leads to a StageComplate
    // call on this same bar.
    if (LevelBar* bar = SceneSingleton::Require<LevelBar>("UIManager::SkipNextStage"))
        bar->skipControlStage = true;
    if (StageManager* stages = SceneSingleton::Require<StageManager>("UIManager::SkipNextStage"))
        stages->SkipStage();
    // NextStage hides the button as well; this also covers a scene that has no stage runner.
    if (b_skipStageButton) b_skipStageButton->gameObject()->SetActive(false);
}

void UIManager::AllTutorialClose() {
    if (!anmt_tutorialAnimator) return;
    for (const char* parameter : {"TapTap", "TapAndHold", "Swipe", "SwipeUp"})
        anmt_tutorialAnimator->SetBool(parameter, false);
}

void UIManager::NextCheckList() {
    // From level 16 on there is no gift to work towards, so the panel is hidden and the boxes are
    // left alone.
    if (Level() >= 16) {
        SetActive(GiftPanel, false);
        return;
    }
    if (!t_checkList || !gameData) return;
    int gift = gameData->gift;
    int boxes = t_checkList->childCount();
    // All marks are cleared first, so the result depends on the gift count alone and not on what
    // an earlier call left.
    for (int i = 0; i < boxes; ++i) {
        SetChildActive(t_checkList->GetChild(i), "Select", false);
        SetChildActive(t_checkList->GetChild(i), "Open", false);
    }
    // With 5 boxes and a count of 2, boxes 0 to 2 open and box 3 is selected. A count of 4 opens
    // all five and selects none, and a count of 5 or more leaves all of them cleared.
    if (gift < boxes) {
        for (int i = 0; i <= gift; ++i)
            if (i >= 0) SetChildActive(t_checkList->GetChild(i), "Open", true);
        // The lower bound matters for a negative count: -1 selects box 0, anything less selects
        // nothing.
        if (gift < boxes - 1 && gift + 1 >= 0)
            SetChildActive(t_checkList->GetChild(gift + 1), "Select", true);
    }
    if (gift == boxes - 1) StartCoroutine(OpenGift());  // not gift + 1: a stored count may sit at the limit
}

engine::Routine UIManager::OpenGift() {
    co_await engine::Seconds{2};
    if (anmt_winpanelAnimator) anmt_winpanelAnimator->SetBool("giftopen", true);
    co_await engine::Seconds{3};
}

void UIManager::DriveButton() {
    // The first drive is free and sets the flag; from then on the drive panel opens through the
    // callback of a rewarded ad.
    if (PlayerPrefs::GetInt(PrefKeys::LevelFreeDrive) != 0) {
        // The ad can outlast this HUD, so the callback holds a Ref and tests it instead of
        // capturing the bare pointer.
        engine::Ref<UIManager> self(this);
        ADManager::Instance()->ShowRewardAds([self] {
            if (UIManager* hud = self.get()) hud->LevelDrive();
        });
        return;
    }
    EventManager::LevelCarDriveScene();
    PlayerPrefs::SetInt(PrefKeys::LevelFreeDrive, 1);
}

void UIManager::LevelDrive() {
    SetActive(car_drive_panel, true);
    // Without the remote values (a level opened directly) "No, thanks" shows at once.
    StartCoroutine(NoThanksWait(ZembloManager::instance ? ZembloManager::instance->claimDelay : 0));
}

engine::Routine UIManager::NoThanksWait(int value) {
    co_await engine::Seconds{static_cast<float>(value)};
    SetActive(noThanks, true);
}

void UIManager::NoThanksDrive() {
    EventManager::LevelEndOpen();
}
