#pragma once

#include <vector>

#include "mechanics/CoverageStage.h"
#include "mechanics/GrindLevelData.h"
#include "platform/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace engine {
class Camera;
class CoverageCounter;
class GameObject;
class Material;
class NearbyPainter;
class PaintableTexture;
class ParticleSystem;
class Transform;
}  // namespace engine

// The grind stage, on the angle grinder: while the finger is held the disc spins up and the
// grinder's eraser takes the worn coating (the target's layer) off, uncovering the bare metal of
// the replica under it. The measured share rises from 0, and the stage ends once more than
// maxPercent per cent of the coating is gone; the rest then vanishes at once.
class GrindV2 : public CoverageStage {
  public:
    static constexpr float kFullSpin = 100;  // degrees per physics step
    static constexpr float kSpinStep = 4;

    engine::GameObject* target = nullptr;  // mesh, renderer, paintable texture, coverage counter
    float maxPercent = 98;
    float shadowBias = 0.02f;
    // fingerOffset (200) comes from CoverageStage.
    float moveSpeed = 10;
    engine::Transform* flexHead = nullptr;
    std::shared_ptr<engine::Material> grindMaterial;
    engine::ParticleSystem* grindEffect = nullptr;
    engine::ParticleSystem* sparkEffect = nullptr;
    engine::ParticleSystem* grindPowder = nullptr;
    // percent: the share of the coating erased.
    float flexSpeed = 0;
    engine::NearbyPainter* hitNearby = nullptr;
    engine::RaycastHit hit;
    std::vector<GrindLevelData> grindLevelDatas;
    GrindLevelData* selectedGrindLevel = nullptr;
    engine::Camera* camMain = nullptr;

    GrindV2() { Interval = 0.5f; }

    const char* fizikName() const override { return "grind"; }
    void SetLevel(int _level) override;

    void Start() override;
    void FixedUpdate() override;

    // Emission rates of the dust, the sparks and the powder by state name; other names change
    // nothing.
    void ParticleOpenClose(const char* state);

  protected:
    engine::Routine CompletionCheck() override;

  private:
    engine::PaintableTexture* Paintable() const;
    engine::CoverageCounter* Counter() const;
    engine::Routine ReplicaOffset(engine::GameObject* replica);
    void FirstPlacement();
    void Idle();
    void Grind();
    void MoveGrinder();
    void SetPositionAndUp(const engine::Vector3& position, const engine::Vector3& up);
    void HapticStep();
    void EnableEraser(bool on);

    engine::Vector3 lastPointer_{0};
    bool pointerKnown_ = false;
    bool grinding_ = false;  // the finger held the grinder at the last physics step
};
