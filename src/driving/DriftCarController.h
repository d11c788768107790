#pragma once

#include <array>

#include "platform/Component.h"

class CameraShake;
namespace engine {
class Animator;
class ArcadeCar;
class GameObject;
class Image;
class Joystick;
class SkidTrails;
class Text;
class Transform;
}  // namespace engine

// The drift run's car: the arcade car's control entry fed from the on-screen stick, drift
// detection and scoring on its slides, the combo and its fire, the brake when time is up and
// putting the car back on its wheels after a long tilt.
class DriftCarController : public engine::Component {
  public:
    static constexpr float kFillPerStep = 0.005f;
    static constexpr float kDrainPerStep = 0.008f;
    static constexpr float kTiltSeconds = 3;
    static constexpr float kTiltFrom = 40, kTiltTo = 350;  // roll degrees that count as tilted

    // The wheels' drift flag: set by a wheel sliding past the smoke threshold while it already
    // leaves a mark, cleared when a marking wheel stops sliding.
    static inline bool DriftMode = false;

    std::array<engine::GameObject*, 4> FireEffect{};
    ::CameraShake* CameraShake = nullptr;
    engine::Transform* RimTransform = nullptr;
    engine::Image* DriftBar = nullptr;
    engine::Text* ComboText = nullptr;
    engine::Text* DriftScoreText = nullptr;
    engine::Animator* ComboAni = nullptr;  // its "Combo" parameter replays the combo's pop
    int DriftBarScore = 0;
    int DriftScore = 0;
    int DriftComboValue = 0;
    engine::Joystick* variableJoystick = nullptr;
    bool MobileControl = true;
    float CarRotationZ = 0;
    engine::GameObject* CarTransform = nullptr;
    float time = 0;

    engine::ArcadeCar* car = nullptr;      // null: the one on this object
    engine::SkidTrails* trails = nullptr;  // null: the one on this object
    float minSteerHelpKmh = 20;            // the car's speed at which steering help begins

    float fill() const { return fill_; }
    bool Drifting() const;
    bool ForwardFast() const;
    // One physics step of the scoring with the drift and speed state given.
    void DriftStep(bool drifting, bool forwardFast);
    // The roll watch, `deltaTime` seconds on.
    void RollStep(float deltaTime);
    void TrackWheelDriftFlag();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void ControlEntry();
    void FullBar();
    void ShowFire(bool shown);
    void SetFill(float value);

    float fill_ = 0;
    std::array<bool, 4> marking_{};
};
