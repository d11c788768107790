#pragma once

#include "core/InputDataClass.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {
class Rigidbody;
}

// The hold-to-drive car: holding the finger speeds it up forward, sliding it sideways from where
// it went down steers; letting go coasts it to a stop.
class CarDriveControl : public engine::Component {
  public:
    float maxSpeed = 5;   // units per second
    float speedIvme = 3;  // units per second squared, both ways
    float currentSpeed = 0;
    float rotFactor = 2;  // degrees per update at full deflection
    engine::Rigidbody* rb = nullptr;

    void Gazla(const InputDataClass& inputData);
    void Stop(const InputDataClass& inputData);
    void Movement(float xRatDir);
    bool stopping() const { return stopping_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Stopping();

    engine::RoutineHandle stoppingRoutine_;
    bool stopping_ = false;
};
