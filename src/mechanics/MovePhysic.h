#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class RopeViewControl;

namespace engine {
class GameObject;
}

// A stage that plays by itself: drives one object to a target pose, blinks the lights, then ends.
class MovePhysic : public engine::Component, public IFizikler {
  public:
    engine::GameObject* MovingObject = nullptr;
    // Its local pose is applied as MovingObject's world pose, so it sits where the two coincide.
    engine::GameObject* TargetPos = nullptr;
    std::vector<RopeViewControl*> ropeControl;
    std::vector<engine::GameObject*> farlar;  // lights
    float lightLoop = 0.3f;                   // seconds per blink phase
    float ropeCloseDuration = 0.3f;           // distance travelled before the ropes are put back
    float MoveSpeed = 0;                      // units per second; the level sets it
    bool check = false;                       // done: the stage ends on the next frame
    bool closeCheck = false;                  // the ropes are back

    const char* fizikName() const override { return "move"; }

    void Start() override;
    void Update() override;

  private:
    engine::Routine Move();
    engine::Routine Lights();
    void CloseRopes();
    void ShowLights(bool on);

    engine::Vector3 targetPosition_{0};
    engine::Quaternion targetRotation_{1, 0, 0, 0};
};
