#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class FreeFollowCam;
namespace engine {
class GameObject;
}

// The plain ride: the picked car under a follow camera for a while, then back to the garage.
class DriveManager : public engine::Component {
  public:
    float freeDriveTimer = 25;
    std::vector<engine::GameObject*> Cars;
    int SellCarID = 0;
    FreeFollowCam* followCam = nullptr;  // the main camera's

    void LoadGarageScene();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ReturnLater();
};
