#pragma once

#include <vector>

#include "mechanics/CleaningGun.h"
#include "mechanics/WashLevelData.h"

class FoamV2;
namespace engine {
class ParticleSystem;
}

// The wash stage, on the water gun: it works on the layers the foam stage of the same car
// prepared, and its painter paints them back where the water reaches, covering the foam again.
// The measured share is the absolute share of the first target's layer that is whole; the stage
// ends 2 s after it passes maxPercent.
class WashV2 : public CleaningGun {
  public:
    static constexpr float kWaterRate = 50;  // particles per second
    static constexpr float kSuRate = 12;

    FoamV2* foamPhysic = nullptr;
    float maxPercent = 97;
    // fingerOffset (200) comes from CoverageStage; Interval too (0 or less at start: 0.01 s).
    engine::ParticleSystem* water = nullptr;
    engine::ParticleSystem* su = nullptr;
    float firstPercentage = 0;
    std::vector<WashLevelData> washLevelDatas;
    WashLevelData* selectedWLD = nullptr;

    const char* fizikName() const override { return "wash"; }
    void SetLevel(int _level) override;

    void Awake() override;
    void Start() override;

  protected:
    float Measure(float reference, float current) const override;
    engine::Routine CompletionCheck() override;
    void SoundOn() override;
    void SoundOff() override;
    void JetsOn() override;
    void OnIdle() override;
    void OnRelease() override;
    engine::HapticPulse HapticType() const override;

  private:
    void JetsOff();
};
