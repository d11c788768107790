#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AudioManager;

// The free drive after a restoration: the level's car on an open yard, a countdown, a fuel bar
// that empties while the player drives, then an end panel to drive again (after a rewarded video)
// or go on to sell the car.
class FreeDriveManager : public engine::Component {
  public:
    static constexpr const char* kSceneName = "FreeDriveCarMain";
    static constexpr float kFuelPerStep = 0.0006f;
    static constexpr float kEmptyBelow = 0.05f;

    // Driving is allowed: the timer runs.
    static inline bool TimePanelValue = false;

    engine::GameObject* LevelCars = nullptr;
    engine::Image* DriveTimeImage = nullptr;
    engine::Text* StartTimeText = nullptr;
    engine::Text* DriveTimeText = nullptr;
    engine::GameObject* TimeEndPanel = nullptr;
    engine::GameObject* JoystickPanel = nullptr;
    engine::GameObject* DriveTimePanel = nullptr;
    engine::GameObject* TutorialPanel = nullptr;
    AudioManager* audioManager = nullptr;
    engine::AudioSource* CarEngine = nullptr;
    engine::AudioSource* BackgroundMusic = nullptr;

    void ReplyDrive();
    void OpenFreeDriveLevelReply();
    void OpenAuctionEndLevel();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine Countdown();
    void DrainFuel();
    void FadeEngineIntoMusic();
    void ClickSound();

    int levelValue_ = 0;
};
