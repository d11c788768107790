#pragma once

#include <memory>
#include <string>

#include "core/stage/IFizikler.h"
#include "core/stage/IUpgradeable.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class CoverageCounter;
class GameObject;
class Material;
enum class HapticPulse;
}  // namespace engine

// What the paint, grind, foam and wash stages have in common: the target's paint layer lies over a
// replica of the part, the tool's nearby painter changes the layer, a counter measures it, and the
// bar follows the measurement until the mechanic's own completion test passes.
//
// A mechanic starts the routines it needs from its Start, in its own order, and implements
// CompletionCheck; the replica and material helpers serve its set-up and its end.
class CoverageStage : public engine::Component, public IFizikler, public IUpgradeable {
  public:
    float Interval = 0.2f;     // measurement period, seconds
    float fingerOffset = 200;  // pixels between the finger and the aim point above it
    float percent = 0;         // the mechanic's measured share, 0 to 100
    float lastpercent = 0;     // percent before the latest measurement
    float workRatio = 0;       // progress for the bar, 0 to 1

    // Continuous haptics while the surface changes under a held finger (grind, foam, wash).
    float duration = 500;        // seconds
    float HapticCheckTimer = 0;  // game time after which a running haptic stops
    bool hapticValue = false;    // a continuous haptic is running

    // A child of `target` at its own pose showing the target's mesh with `material`, named
    // "<target> (Replica)". It has no collider, so tools keep hitting the target.
    static engine::GameObject* CreateReplica(engine::GameObject& target,
                                             std::shared_ptr<engine::Material> material);
    // The same kind of child, named "<target><suffix>".
    static engine::GameObject* CreateMeshCopy(engine::GameObject& target, const std::string& suffix,
                                              std::shared_ptr<engine::Material> material);
    // Premultiplied alpha in the transparent queue, so that the replica shows wherever the layer is
    // clear. Works on the target renderer's own material: parts that share a material stay as they are.
    static void MakeTransparent(engine::GameObject& target);
    static void MakeOpaque(engine::Material& material);

    // Whether a reading after the reference was a fresh count: until then percent describes
    // nothing (the counter repeats its first reading).
    bool Measured() const { return measured_; }

  protected:
    // A period of 0 or less at start means `fallback`.
    void FixInterval(float fallback);

    // Moves the tool to the surface under the aim point (where it is when the ray misses) and
    // returns its up direction eased toward that surface's normal; the caller applies it.
    engine::Vector3 FollowAim();
    static void SetUp(engine::Transform& transform, const engine::Vector3& up);

    // Reads the reference once, then every Interval: lastpercent = percent, percent = Measure().
    engine::Routine CoverageRoutine(engine::CoverageCounter* counter);
    // The share of the surface changed since the reference, in per cent.
    virtual float Measure(float reference, float current) const;

    // CompletionCheck every Interval for as long as the stage runs.
    engine::Routine CompletionRoutine();
    virtual engine::Routine CompletionCheck() = 0;

    // Only with a bar segment: eases the shown value toward workRatio every frame and shows the skip
    // button, once, when it first exceeds skipThreshold.
    engine::Routine BarRoutine(float skipThreshold, std::string skipStageName);
    virtual void OnSkipButtonShown() {}

    enum class HapticChange { None, Started, Stopped };
    void HapticPress();
    // Each frame the finger is held: starts a continuous haptic of `type` when the last
    // measurement changed percent, stops it 0.2 s after the changes stop.
    HapticChange HapticHold(engine::HapticPulse type);
    void HapticRelease();

    static void SetStageName(const char* name);
    static void NextStage();

  private:
    static void ApplyBlend(engine::Material& material, int srcBlend, int dstBlend, int zWrite);

    bool measured_ = false;
};
