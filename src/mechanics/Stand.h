#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

// The car's turntable: idle, spinning while `rotateStand` is set, or easing towards a fixed
// orientation. Spinning cancels easing and easing clears spinning.
class Stand : public engine::Component {
  public:
    static Stand* instance;

    bool rotateStand = false;
    engine::Vector3 direction{0, 1, 0};  // axis weights of the spin, in the stand's own axes
    float rotateSpeed = 40;              // degrees per second per unit of direction

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Eases to 180 degrees about y, then to no turn at all.
    void HalfRotate();
    void RotationReset();
    // Turns about the stand's own y axis at once.
    void CustomRotate(float yAngel);

  private:
    void StartEasing(const engine::Quaternion& target, float rate);
    void StopEasing();
    engine::Routine EaseTo(engine::Quaternion target, float rate);

    engine::RoutineHandle easing_;  // stays safe to stop after the turn has ended
};
