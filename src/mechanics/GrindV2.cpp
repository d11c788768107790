/*
 * Moves the grinder under the finger, spins its disc, erases the coating and ends the stage once
 * enough is gone. Start prepares the layer and its replica and launches the routines that measure
 * coverage and check for completion. Each physics step then goes to Grind or Idle, which share the
 * spin speed, the eraser switch and the grinding_ flag. During a hold, particles and their sound
 * follow the changes HapticHold reports; Idle shuts the particles off. CompletionCheck works from
 * the measured percent and clears the remaining coating.
 */
#include "mechanics/GrindV2.h"

#include <algorithm>
#include <cstring>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/CamMove.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/IHaptics.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "telemetry/ZembloManager.h"

using engine::Input;
using engine::Physics;
using engine::Vector3;

namespace {

constexpr float kSkipThreshold = 0.8f;
constexpr float kIntervalFallback = 0.01f;
constexpr float kNameShare = 0.8f;  // of maxPercent: a skip from here on counts as grind
constexpr const char* kStageName = "Grind";

// Pixels of pointer movement to metres along the camera plane, when the finger is off the car.
constexpr float kOffCarMetresPerPixel = 0.0025f;

AudioManager* Audio() {
    return SceneSingleton::Require<AudioManager>("GrindV2");
}

void SetRate(engine::ParticleSystem* effect, float rate) {
    if (effect) effect->emission.rateOverTime = rate;
}

Vector3 Normalised(const Vector3& v) {
    const float length = glm::length(v);
    // A vector too short to have a usable direction gives the up axis instead of a division by
    // nearly zero.
    return length > 1e-6f ? v / length : engine::kUp;
}

}  // namespace

void GrindV2::SetLevel(int _level) {
    auto hide = [](GrindLevelData& record) {
        ToolLevel::Show(record.grindEffect, false);
        ToolLevel::Show(record.sparkEffect, false);
        ToolLevel::Show(record.grindPowder, false);
    };
    auto take = [this](GrindLevelData& record) {
        ToolLevel::Show(record.grindEffect, true);
        ToolLevel::Show(record.sparkEffect, true);
        ToolLevel::Show(record.grindPowder, true);
        // FixedUpdate and ParticleOpenClose work through these copies, so selecting a level
        // redirects both. The disc is neither shown nor hidden here, unlike the effects.
        flexHead = record.flexHead;
        grindEffect = record.grindEffect;
        sparkEffect = record.sparkEffect;
        grindPowder = record.grindPowder;
    };
    selectedGrindLevel = ToolLevel::Select(grindLevelDatas, _level, hide, take);
}

void GrindV2::Start() {
    camMain = engine::Camera::main();
    hapticValue = false;
    duration = 500;
    hitNearby = GetComponent<engine::NearbyPainter>();
    if (target) {
        MakeTransparent(*target);
        StartCoroutine(ReplicaOffset(CreateReplica(*target, grindMaterial)));
    }
    // Comes before the coverage routine is started, so that it does not start with an Interval of
    // 0 or less.
    FixInterval(kIntervalFallback);
    StartCoroutine(CoverageRoutine(Counter()));
    StartCoroutine(CompletionRoutine());
    FirstPlacement();
    StartCoroutine(BarRoutine(kSkipThreshold, kStageName));
}

engine::PaintableTexture* GrindV2::Paintable() const {
    return target ? target->GetComponent<engine::PaintableTexture>() : nullptr;
}

engine::CoverageCounter* GrindV2::Counter() const {
    // Without a target this is null, and Start hands that null on to CoverageRoutine.
    return target ? target->GetComponent<engine::CoverageCounter>() : nullptr;
}

// The coating is drawn over the bare metal only once the replica sits a little behind it, seen
// from where the camera settles for this stage.
engine::Routine GrindV2::ReplicaOffset(engine::GameObject* replica) {
    co_await engine::NextFrame{};
    // Without a camera mover nothing moves the camera, so there is nothing to wait for.
    while (CamMove::instance && !CamMove::instance->ready) co_await engine::NextFrame{};
    engine::Camera* camera = camMain ? camMain : engine::Camera::main();
    if (!replica || !camera) co_return;
    engine::Transform& moved = replica->transform();
    const Vector3 away = Normalised(moved.position() - camera->transform().position());
    // The shift runs along the line of sight, so with shadowBias 0.02 the replica ends up 0.02
    // units farther from the camera without moving sideways in the view.
    moved.SetPosition(moved.position() + away * shadowBias);
}

void GrindV2::FirstPlacement() {
    engine::Camera* camera = camMain ? camMain : engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit first;
    // The ray goes through the middle of the view, (0.5, 0.5) in viewport coordinates. On a miss
    // the tool stays where it was placed.
    if (!Physics::Raycast(camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0)), first)) return;
    transform().SetPosition(first.point);
    SetUp(transform(), first.normal);
}

engine::Routine GrindV2::CompletionCheck() {
    // Progress is a share of the whole coating, not of maxPercent: 49 per cent gives 0.49, and the
    // stage ends just above 0.98 with the default limit.
    if (StageProgress()) workRatio = percent / 100;
    // With maxPercent 98 the name is set above 78.4 per cent.
    if (percent > maxPercent * kNameShare) SetStageName(kStageName);
    if (!(percent > maxPercent)) co_return;
    co_await engine::Seconds{1};
    HapticRelease();
    if (engine::PaintableTexture* paintable = Paintable()) {
        // The tint is made fully transparent before the reset, so the leftover coating vanishes
        // instead of coming back whole.
        paintable->tint = engine::Color(0, 0, 0, 0);
        paintable->Reset();
    }
    if (AudioManager* audio = Audio()) audio->GrindStop();
    SetStageName(kStageName);
    NextStage();
}

void GrindV2::FixedUpdate() {
    // flexSpeed is already in degrees per physics step, so no time factor is applied. This runs
    // outside the input test, so the disc keeps turning while Idle slows it down.
    if (flexHead) flexHead->Rotate(engine::kUp, flexSpeed);
    const bool overHud = Input::IsPointerOverUI();
    if (Input::GetMouseButtonDown(0) && !overHud) HapticPress();
    // A finger over the interface counts as released, even when the hold began on the car.
    if (!Input::GetMouseButton(0) || overHud)
        Idle();
    else
        Grind();
    const Vector3 pointer = Input::mousePosition();
    // Stored after the move, so MoveGrinder compares against the previous step. It is stored on
    // idle steps too; otherwise a new press off the car would slide the tool by the whole distance
    // from the last hold.
    lastPointer_ = pointer;
    pointerKnown_ = true;
}

void GrindV2::Idle() {
    // Stopping once on release: a fade-out started every idle step would also cut whatever sound
    // the level plays next on the same source (the stage-complete chime).
    if (grinding_) {
        // Cleared at once, so later idle steps skip this block until Grind sets the flag again.
        grinding_ = false;
        if (AudioManager* audio = Audio()) audio->GrindStop();
        HapticRelease();
    }
    // Unlike the sound, zero rates can be set again on each idle step without further effect.
    ParticleOpenClose("CloseRest");
    EnableEraser(false);
    // Losing 4 per step, a disc at full spin of 100 stops after 25 idle steps; the lower bound
    // keeps it from turning backwards.
    if (flexSpeed > 0) flexSpeed = std::max(0.0f, flexSpeed - kSpinStep);
}

void GrindV2::Grind() {
    // Marks the hold, so that the first idle step after it stops the sound and the haptics.
    grinding_ = true;
    if (AudioManager* audio = Audio()) audio->GrindStart();
    MoveGrinder();
    HapticStep();
    EnableEraser(true);
    // From rest the disc needs 25 steps to reach 100. A press during the slowdown picks up from
    // the speed that is left.
    if (flexSpeed < kFullSpin) flexSpeed = std::min(kFullSpin, flexSpeed + kSpinStep);
}

// Dust, sparks and the grinding sound run only while coating is actually coming off.
void GrindV2::HapticStep() {
    // Only a change starts or stops anything; steps without one leave the rates and sounds as they
    // are.
    switch (HapticHold(engine::HapticPulse::Success)) {
        case HapticChange::Started:
            ParticleOpenClose("OpenGrindEffect");
            if (AudioManager* audio = Audio()) audio->GrindParticleSound();
            break;
        case HapticChange::Stopped:
            ParticleOpenClose("CloseGrindEffect");
            if (AudioManager* audio = Audio()) audio->GrindParticleSoundOff();
            break;
        case HapticChange::None:
            break;
    }
}

void GrindV2::MoveGrinder() {
    engine::Camera* camera = camMain ? camMain : engine::Camera::main();
    if (!camera) return;
    const engine::Transform& view = camera->transform();
    const Vector3 pointer = Input::mousePosition();
    const Vector3 here = transform().position();
    const Vector3 toCamera = Normalised(view.position() - here);
    // The ray passes fingerOffset pixels above the finger: with 200, a pointer at height 300 aims
    // through height 500, which keeps the tool visible.
    if (Physics::Raycast(camera->ScreenPointToRay(pointer + Vector3(0, fingerOffset, 0)), hit)) {
        // Adding two unit directions gives the one halfway between them, so the tool leans from
        // the surface normal towards the viewer.
        SetPositionAndUp(hit.point, toCamera + hit.normal);
        return;
    }
    // Off the car the grinder slides along the camera plane with the finger instead of jumping.
    const Vector3 moved = pointerKnown_ ? pointer - lastPointer_ : Vector3(0);
    // A finger move of 100 pixels to the right gives 100 × 0.0025 = 0.25 m along the camera's
    // right axis. On the first step no earlier pointer is known, so the slide is zero.
    const Vector3 slide = (moved.x * view.right() + moved.y * view.up()) * kOffCarMetresPerPixel;
    // There is no surface normal off the car, so the tool simply turns towards the camera.
    SetPositionAndUp(here + slide, toCamera);
}

void GrindV2::SetPositionAndUp(const Vector3& position, const Vector3& up) {
    const float step = engine::Time::fixedDeltaTime();
    engine::Transform& tool = transform();
    // Remote values are absent only in bare test scenes; the plain motion is the default.
    const bool easing = ZembloManager::instance && ZembloManager::instance->grindAB;
    const Vector3 current = tool.position();
    // With moveSpeed 10 and a 0.02 s step, easing covers 20 per cent of the gap per step; the cap
    // at 1 prevents overshooting. Without easing the tool goes straight to the position.
    tool.SetPosition(easing ? current + (position - current) * std::min(moveSpeed * step, 1.0f) : position);
    const Vector3 currentUp = tool.up();
    // The tilt is eased in both modes, by 2 per cent of the difference for a 0.02 s step, so
    // crossing an edge on the car does not snap the tool round.
    SetUp(tool, currentUp + (up - currentUp) * std::min(step, 1.0f));
}

void GrindV2::EnableEraser(bool on) {
    if (hitNearby) hitNearby->SetEnabled(on);
}

void GrindV2::ParticleOpenClose(const char* state) {
    // A marker, not a rate: it leaves the dust emission as it was.
    constexpr float kUnchanged = -1;
    struct Rates {
        const char* name;
        float dust, sparks, powder;
    };
    // The columns are dust, sparks and powder. CloseGrindEffect stops the dust and powder but
    // keeps the sparks at 60, whereas CloseRest stops all three.
    static const Rates kStates[] = {
        {"OpenGrindEffect", 60, 60, 30},
        {"CloseGrindEffect", 0, 60, 0},
        {"OpenRest", kUnchanged, 60, 30},
        {"CloseRest", 0, 0, 0},
    };
    for (const Rates& rates : kStates) {
        // Names are compared by their text, so state must point to a valid string; null is not
        // accepted.
        if (std::strcmp(state, rates.name) != 0) continue;
        if (rates.dust != kUnchanged) SetRate(grindEffect, rates.dust);
        SetRate(sparkEffect, rates.sparks);
        SetRate(grindPowder, rates.powder);
        return;
    }
}
