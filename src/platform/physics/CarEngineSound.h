#pragma once

#include "platform/Component.h"

namespace engine {

class ArcadeCar;
class AudioSource;

// The engine note of an arcade car: pitch rising with speed through the gears, louder on throttle.
class CarEngineSound : public Component {
  public:
    AudioSource* source = nullptr;  // null: the one on this object
    float idlePitch = 0.6f;
    float topPitch = 1.8f;
    int gears = 5;
    float idleVolume = 0.25f;
    float throttleVolume = 0.6f;

    // The pitch at this speed: each gear climbs from idle towards the top and drops back a little.
    float PitchAt(float speedKmh, float topSpeedKmh) const;

    void Start() override;
    void Update() override;

  private:
    ArcadeCar* car_ = nullptr;
};

}  // namespace engine
