#pragma once

#include "core/SceneType.h"
#include "platform/Component.h"

class AudioManager;
class StageManager;
struct CarInfo;
struct GameData;

namespace engine {
class GameObject;
}

// The level driver: sets a restoration level up, starts its stages and, at the level end, routes
// the player to the sale, the free-drive level or (from a secret level, through the stage runner)
// the garage.
class GameManager : public engine::Component {
  public:
    static GameManager* instance;

    int LevelValue = 0;  // which car the free-drive level shows
    SceneType sceneType = SceneType::Game;
    StageManager* stageManager = nullptr;  // found at set-up, on "STAGES"
    AudioManager* audioManager = nullptr;  // found at set-up
    engine::GameObject* WinEffect = nullptr;
    GameData* gameData = nullptr;
    CarInfo* carInfo = nullptr;                     // not read by game logic
    engine::GameObject* stagePassEffect = nullptr;  // the camera's "StagePassEffect", set by CamMove

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void StageManagerStart();
    // End of a normal level: the level count rises, then the sale (or the drive offer).
    void OpenAuctionLevel();
    // The ride offer declined: the sale without raising the level count.
    void OpenAuctionEndLevel();
    void OpenFreeDriveLevel();
    // The attribution milestone of levels 10, 20, 30, 40 and 50.
    void OstraControlLevelEvent();
    int WhichCar() const;
    engine::Routine StageEffect();
    // First-run sound settings, then haptics by the stored setting.
    void Settings();

  private:
    engine::Routine GameSetup();
    void OpenSale();
    void ClickSound();

    bool levelCounted_ = false;  // this level has added its one to the level count
    bool rideOffered_ = false;   // the drive variant has held this level's end for the ride once
};
