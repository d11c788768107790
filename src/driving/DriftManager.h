#pragma once

#include <vector>

#include "platform/Component.h"

namespace engine {
class CarCameraRig;
class GameObject;
}  // namespace engine

// The drift run: shows the car the garage or the marketplace picked, with its parts fitted,
// drains the fuel gauge while the finger is held, and takes the player back where they came from.
class DriftManager : public engine::Component {
  public:
    static constexpr const char* kSceneName = "FreeDriveV2";
    static constexpr float kFuelStep = 4;
    static constexpr const char* kNoCarLine = "FreeDriveV2: no car for modifiedcarinfo ";

    std::vector<engine::GameObject*> Cars;  // by car number; null where the scene has no such car
    int DrivenCarID = 0;
    engine::CarCameraRig* cameraObj = nullptr;
    engine::GameObject* Joystick = nullptr;
    float benzinDepo = 100;
    float benzinCounter = 0;
    float fullDepo = 0;

    // Fuel used for `deltaTime` seconds of holding.
    void HoldStep(float deltaTime);
    void LoadGarageScene();

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};
