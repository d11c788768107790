#pragma once

#include "platform/Component.h"

struct GameData;

// Loads the save record when created and publishes itself, so that any scene can reach the record
// and save it.
class GameDataManager : public engine::Component {
  public:
    static GameDataManager* instance;

    GameData* data = nullptr;  // the run's record, set in the scene

    void Awake() override;
    void OnDestroy() override;
    void SaveData();
};
