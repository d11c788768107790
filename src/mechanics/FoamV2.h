#pragma once

#include <memory>
#include <vector>

#include "mechanics/CleaningGun.h"
#include "mechanics/FoamLevelData.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

// The foam stage, on the foam gun: the targets' layers start whole over replicas that show the
// foam, and the gun's painter erases the layers where it sprays, so the foam shows through. The
// stage ends 2 s after more than minPercent per cent of the first target's layer is erased.
class FoamV2 : public CleaningGun {
  public:
    static constexpr float kJetRate = 80;  // particles per second

    float minPercent = 50;
    // fingerOffset (200) comes from CoverageStage; Interval too (0 or less at start: 0.01 s).
    std::shared_ptr<engine::Material> foamMaterial;
    engine::ParticleSystem* FoamFX = nullptr;
    // percent: the share of the first target's layer erased.
    std::vector<FoamLevelData> foamLevelDatas;
    FoamLevelData* selectedFLD = nullptr;

    const char* fizikName() const override { return "foam"; }
    void SetLevel(int _level) override;

    void Start() override;

  protected:
    engine::Routine CompletionCheck() override;
    void SoundOn() override;
    void SoundOff() override;
    void JetsOn() override;
    void OnIdle() override;
    engine::HapticPulse HapticType() const override;
};
