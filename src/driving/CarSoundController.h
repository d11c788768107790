#pragma once

#include "platform/Component.h"

namespace engine {
class ArcadeCar;
class AudioSource;
}  // namespace engine

// The drift car's engine and skid sounds. The skid sound starts when a wheel slides past
// MinSlipSound; that same moment marks the start of a drift for the car's scoring.
class CarSoundController : public engine::Component {
  public:
    static inline bool DriftStart = false;

    float PitchOffset = 0.5f;
    engine::AudioSource* EngineSource = nullptr;
    engine::AudioSource* SlipSource = nullptr;
    float MinSlipSound = 0.15f;
    float MaxSlipForSound = 1;
    engine::ArcadeCar* CarController = nullptr;

    // The largest sliding value of the car's wheels.
    float MaxSlide() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Skid(float slide, bool soundOn);
};
