#pragma once

#include <vector>

#include "mechanics/CoverageStage.h"
#include "platform/MathTypes.h"

namespace engine {
class Camera;
class CoverageCounter;
class GameObject;
class NearbyPainter;
enum class HapticPulse;
}  // namespace engine

// What the foam and the wash guns share: the gun follows the aim point above the finger, kept
// near upright; while the finger is held its painter works on the targets' layers, its jet runs,
// and holding it near the left or right edge of the screen turns the car's stand.
class CleaningGun : public CoverageStage {
  public:
    static constexpr float kTurnAbove = 0.55f;  // share of the screen's width
    static constexpr float kTurnBelow = 0.45f;
    static constexpr float kMaxTilt = 0.5f;  // largest x and z of the gun's up direction

    std::vector<engine::GameObject*> targets;  // the first carries the coverage counter
    engine::Vector3 tempTargetPos{0, 1, 0};
    engine::NearbyPainter* hitNearby = nullptr;
    engine::Camera* camMain = nullptr;

    void FixedUpdate() override;

    // Degrees the stand turns in one physics step with the finger at screen x `pointerX`.
    static float StandTurn(float pointerX, float screenWidth);

  protected:
    engine::CoverageCounter* Counter() const;
    void FirstPlacement();

    // The gun's own sound and jets, and its haptic type.
    virtual void SoundOn() = 0;
    virtual void SoundOff() = 0;
    virtual void JetsOn() = 0;
    virtual void OnIdle() {}
    virtual void OnRelease() {}
    virtual engine::HapticPulse HapticType() const = 0;

  private:
    void Idle();
    void Work();
    void MoveGun();
    void TurnStand();

    bool working_ = false;  // the finger held the gun at the last physics step
};
