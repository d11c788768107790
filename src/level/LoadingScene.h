#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

struct GameData;

// The start-up scene's driver: after 2.5 s of real time it loads the save record and opens the
// first playable scene the variants choose.
class LoadingScene : public engine::Component {
  public:
    GameData* gameData = nullptr;  // set in the scene
    bool loadControl = false;      // a scene has been chosen

    void Awake() override;
    void Start() override;
    engine::Routine F_LoadScene();

    // "Level 1", "Level 1B", "Level 1C" or "Level 1D"; an unknown variant gets "Level 1".
    static std::string FirstLevel(int levelOrderAB);
    // The standard flow opens the first level for a new player and the hub for anyone else.
    static bool IsNewPlayer(const GameData& data);

  private:
    std::string ChooseScene();
    std::string PlateFlowScene();
    void GrantPlateStartMoney();
};
