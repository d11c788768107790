#pragma once

#include <memory>
#include <vector>

#include "mechanics/CoverageStage.h"
#include "mechanics/PaintLevelData.h"
#include "platform/MathTypes.h"

namespace engine {
class CoverageCounter;
class GameObject;
class Material;
class NearbyPainter;
class PaintableTexture;
class ParticleSystem;
}  // namespace engine

// The paint stage, on the spray can: while the finger is held the can sprays new paint on the
// target, and the stage ends once at most minPercent per cent of the part is left unpainted. The
// layer is cleared at creation so that only the replica (the part under new paint) shows through,
// and the painted layer is made opaque on a copy of the part when the stage ends or is skipped.
class PaintV2 : public CoverageStage {
  public:
    engine::GameObject* target = nullptr;  // mesh, renderer, paintable texture, coverage counter
    std::shared_ptr<engine::Material> paintMaterial;
    float minPercent = 3;
    // fingerOffset (200) and Interval (0.2 s; 0 or less at start: 0.5 s) come from CoverageStage.
    engine::ParticleSystem* spreyEffect = nullptr;
    engine::GameObject* spreyPress = nullptr;
    engine::GameObject* spreyDefault = nullptr;
    std::shared_ptr<engine::Material> SpreyCanColor;
    // percent: the share of the surface still unpainted.
    float hapticTime = 0;
    engine::NearbyPainter* hitNearby = nullptr;
    bool ready = false;
    bool check = false;
    // Per-axis bounds of the can's Euler angles; the defaults clamp nothing.
    engine::Vector3 minAngles{0};
    engine::Vector3 maxAngles{360};
    std::vector<PaintLevelData> paintLevelDatas;
    PaintLevelData* currentPaintLevel = nullptr;

    const char* fizikName() const override { return "paint"; }
    void SetLevel(int _level) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Handler of the HUD's skip button, beside the HUD's own.
    void SkipStage();

  protected:
    engine::Routine CompletionCheck() override;
    void OnSkipButtonShown() override;

  private:
    engine::PaintableTexture* Paintable() const;
    engine::CoverageCounter* Counter() const;
    void TargetTextureAlphaColor(float alpha);
    engine::Routine waitStart();
    void MoveTool();
    void Spray();
    void StopSpray();
    void HapticStep();
    void EnablePainter(bool on);
    void CreateEndTarget();
    void StopPainting();

    bool spraying_ = false;  // this touch has sprayed
};
