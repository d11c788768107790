#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Prefab.h"

struct GameData;

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// The HUD of a restoration level: panels, the skip and next buttons, the level caption, the
// new-tool announcement, the level-end gift checklist and the drive offer. Everything is set by
// the scene builder.
class UIManager : public engine::Component {
  public:
    static UIManager* instance;

    GameData* gameData = nullptr;  // the run's record

    engine::GameObject* p_missionPanel = nullptr;
    engine::GameObject* p_tutorialPanel = nullptr;
    engine::GameObject* p_inGamePanel = nullptr;
    engine::GameObject* p_ridePanel = nullptr;
    engine::GameObject* car_drive_panel = nullptr;
    engine::GameObject* noThanks = nullptr;
    engine::Button* b_startMissionButton = nullptr;
    engine::Button* b_skipStageButton = nullptr;
    engine::Button* b_rideCarButton = nullptr;
    engine::Button* b_denyRideButton = nullptr;
    engine::Button* b_nextStageButton = nullptr;
    engine::Prefab pref_mission;
    engine::Transform* t_missionPanelBackground = nullptr;
    engine::Transform* t_checkList = nullptr;  // boxes, each with children "Select" and "Open"
    engine::Animator* anmt_tutorialAnimator = nullptr;
    engine::Animator* anmt_winpanelAnimator = nullptr;
    engine::Text* txt_Swipe = nullptr;
    engine::GameObject* LevelText = nullptr;
    engine::Image* DriveButtonImage = nullptr;
    std::shared_ptr<engine::Sprite> DefaultDriveSprite, RwDriveSprite;
    int StageCounter = 0;
    int FillCount = 0;
    float OneStageProgress = 0;
    float CurrentProgress = 0;
    engine::GameObject* MechanicUI = nullptr;
    engine::GameObject* GiftPanel = nullptr;
    engine::GameObject* LoseRide = nullptr;
    std::shared_ptr<engine::Sprite> drill, screw, hammer, lever, grinder, weld;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UIReady();
    void CloseMissionPanel();
    void SetMechanicUI();
    void ShowSkipButton();
    void SkipNextStage();
    void AllTutorialClose();
    void NextCheckList();
    void DriveButton();
    void LevelDrive();
    void NoThanksDrive();

  private:
    engine::Routine ButtonAddListener();
    engine::Routine OpenGift();
    engine::Routine NoThanksWait(int value);
    int Level() const;
};
