/*
 * Feeds driving input to the arcade car and scores its slides. Update sends the controls and
 * watches the roll; FixedUpdate refreshes the drift flag from the wheels, then runs one scoring
 * step, so the bar moves by physics steps and not by frames. A drift needs two static flags at
 * once, DriftMode from here and DriftStart from CarSoundController. A filled bar goes to FullBar,
 * which raises the combo and empties the bar again.
 */
#include "driving/DriftCarController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "driving/CameraShake.h"
#include "driving/CarSoundController.h"
#include "driving/FreeDriveUIManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/ArcadeCar.h"
#include "platform/physics/SkidTrails.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

using engine::ArcadeCar;

namespace {

float Axis(engine::KeyCode negative, engine::KeyCode positive) {
    return (engine::Input::GetKey(positive) ? 1.0f : 0.0f) - (engine::Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

void DriftCarController::Awake() {
    if (!car) car = GetComponent<ArcadeCar>();
    if (!trails) trails = GetComponent<engine::SkidTrails>();
    if (!CarTransform) CarTransform = gameObject();
}

// DriftMode is static and outlives the scene, so it is cleared here and again in OnDestroy.
void DriftCarController::Start() {
    DriftMode = false;
    SetFill(0);
    ShowFire(false);
}

void DriftCarController::OnDestroy() {
    DriftMode = false;
}

void DriftCarController::Update() {
    ControlEntry();
    RollStep(engine::Time::deltaTime());
}

void DriftCarController::FixedUpdate() {
    TrackWheelDriftFlag();
    DriftStep(Drifting(), ForwardFast());
}

bool DriftCarController::Drifting() const {
    return CarSoundController::DriftStart && DriftMode;
}

// The speed is in metres per second, hence the 3.6: with the default limit of 20 km/h the car must
// exceed about 5.6 m/s. An angle between -90 and 90 means it is moving forwards.
bool DriftCarController::ForwardFast() const {
    if (!car) return false;
    const float angle = car->velocityAngle();
    return car->speed() * 3.6f > minSteerHelpKmh && car->speed() >= 1 && angle > -90 && angle < 90;
}

// marking_ holds each wheel's state from the last step, so a slide must last into a second step
// before it can set DriftMode. The wheels share one flag and are taken in order, so a later wheel
// can overrule an earlier one.
void DriftCarController::TrackWheelDriftFlag() {
    if (!car || !trails) return;
    for (int w = 0; w < 4; ++w) {
        const engine::WheelCollider* wheel = car->wheels[size_t(w)];
        if (!wheel) continue;
        const bool sliding = trails->Sliding(*wheel);
        if (sliding && marking_[size_t(w)] && wheel->slide() > trails->smokeThreshold) DriftMode = true;
        if (!sliding && marking_[size_t(w)]) DriftMode = false;
        marking_[size_t(w)] = sliding;
    }
}

void DriftCarController::SetFill(float value) {
    fill_ = std::clamp(value, 0.0f, 1.0f);
    if (DriftBar) DriftBar->SetFillAmount(fill_);
}

void DriftCarController::ShowFire(bool shown) {
    for (engine::GameObject* flame : FireEffect)
        if (flame) flame->SetActive(shown);
}

void DriftCarController::DriftStep(bool drifting, bool forwardFast) {
    if (!drifting) {
        SetFill(fill_ - kDrainPerStep);
        // SetFill clamps, so the fill reaches exactly 0. FullBar also leaves it at 0, so a drift
        // that stops right after a full bar ends the streak on the next step.
        if (fill_ == 0) {
            DriftBarScore = 0;
            ShowFire(false);
        }
        return;
    }
    if (!forwardFast) return;  // sliding slowly or backwards scores nothing and loses nothing
    SetFill(fill_ + kFillPerStep);
    ++DriftScore;
    // The display gains one point for every three scoring steps: a DriftScore of 10 shows 3.
    if (DriftScoreText) DriftScoreText->text = std::to_string(DriftScore / 3);
    if (RimTransform)
        RimTransform->SetLocalRotation(RimTransform->localRotation() * engine::Quat::Euler(0, 0, 90));
    // The clamp makes the comparison with 1 exact. At 0.005 a step, an empty bar fills in about
    // 200 scoring steps.
    if (fill_ == 1) FullBar();
}

void DriftCarController::FullBar() {
    if (CameraShake) CameraShake->shakeDuration = CameraShake::kComboShake;
    ++DriftBarScore;
    ++DriftComboValue;
    SetFill(0);
    // The first full bar of a streak already doubles.
    if (DriftBarScore == 1) {
        DriftBarScore = 2;
        ++DriftComboValue;
    }
    if (ComboText) {
        char label[16];
        std::snprintf(label, sizeof label, "X%d", DriftBarScore);
        ComboText->text = label;
    }
    if (ComboAni) {
        ComboAni->SetBool("Combo", false);
        ComboAni->SetBool("Combo", true);
    }
    engine::Services::Haptics().Pulse(engine::HapticPulse::RigidImpact);
    // The streak count goes 2, 3, 4, so the flames come on with the second full bar in a row.
    if (DriftBarScore >= 3) ShowFire(true);
}

void DriftCarController::ControlEntry() {
    if (!car) return;
    if (FreeDriveUIManager::DepoValue) {
        // Zero input with the brake on is sent again every frame while DepoValue is set.
        car->SetControls(0, 0, true);
        return;
    }
    float steering = 0, throttle = 0;
    if (MobileControl) {
        if (variableJoystick) {
            steering = variableJoystick->Horizontal();
            throttle = variableJoystick->Vertical();
        }
    } else {
        steering = Axis(engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow);
        throttle = Axis(engine::KeyCode::DownArrow, engine::KeyCode::UpArrow);
    }
    car->SetControls(steering, throttle, false);
}

void DriftCarController::RollStep(float deltaTime) {
    if (!CarTransform) return;
    engine::Transform& t = CarTransform->transform();
    engine::Vector3 euler = t.eulerAngles();
    CarRotationZ = euler.z;
    // A roll of 45 or 345 counts as tilted, one of 20 or 355 does not.
    if (CarRotationZ > kTiltFrom && CarRotationZ < kTiltTo) time += deltaTime;
    // Tilts add up: righting itself for a moment does not restart the count.
    if (time >= kTiltSeconds) {
        // Only the roll is reset; pitch and heading stay as they were.
        t.SetEulerAngles({euler.x, euler.y, 0});
        time = 0;
    }
}
