/*
 * Drives a hand-held spray tool from the physics step: a finger held off the HUD leads to Work,
 * anything else to Idle. Work moves the gun, updates the haptics, turns the stand and runs the
 * painter and jets, with sound, jets and haptic type supplied by the derived class. working_
 * carries the held state between steps so that the release actions run once.
 */
#include "mechanics/CleaningGun.h"

#include <algorithm>
#include <cmath>

#include "core/SceneSingleton.h"
#include "mechanics/GamePhysic.h"
#include "mechanics/Stand.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using engine::Input;
using engine::Vector3;

namespace {

constexpr float kNormalEasing = 4;  // per second

float ClampSize(float value, float limit) {
    return std::copysign(std::min(std::fabs(value), limit), value);
}

}  // namespace

float CleaningGun::StandTurn(float pointerX, float screenWidth) {
    // On a screen 1000 wide, x = 800 gives 0.8, x = 200 gives -0.8 and x = 500 gives 0, so the
    // turn is faster nearer the edges.
    const float r = pointerX / screenWidth;
    if (r > kTurnAbove) return r;
    if (r < kTurnBelow) return -(1 - r);
    return 0;
}

engine::CoverageCounter* CleaningGun::Counter() const {
    // Only the first target is measured. The null result for an empty list is accepted by
    // CoverageRoutine, which then ends at once.
    if (targets.empty() || !targets.front()) return nullptr;
    return targets.front()->GetComponent<engine::CoverageCounter>();
}

void CleaningGun::FirstPlacement() {
    engine::Camera* camera = camMain ? camMain : engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // Without a camera or a hit at the screen's centre, the gun keeps its pose.
    if (!engine::Physics::Raycast(camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0)), hit)) return;
    transform().SetPosition(hit.point);
    SetUp(transform(), hit.normal);
    tempTargetPos = hit.normal;
}

void CleaningGun::FixedUpdate() {
    const bool overHud = Input::IsPointerOverUI();
    if (Input::GetMouseButtonDown(0) && !overHud) HapticPress();
    if (!Input::GetMouseButton(0) || overHud)
        Idle();
    else
        Work();
    if (Input::GetMouseButtonUp(0) && !overHud) OnRelease();
}

void CleaningGun::Idle() {
    // Once on release: a stop every idle step would also cut whatever the level plays next on the
    // same source.
    if (working_) {
        working_ = false;
        SoundOff();
        HapticRelease();
    }
    if (hitNearby) hitNearby->SetEnabled(false);
    OnIdle();
}

void CleaningGun::Work() {
    working_ = true;
    SoundOn();
    MoveGun();
    HapticHold(HapticType());
    TurnStand();
    // Enabled after MoveGun, so the painter starts at the new aim point and not where the gun last
    // rested.
    if (hitNearby) hitNearby->SetEnabled(true);
    JetsOn();
}

// The gun never tilts far from upright.
void CleaningGun::MoveGun() {
    GamePhysic* aim = SceneSingleton::Require<GamePhysic>("CleaningGun::MoveGun");
    if (!aim) return;
    const Vector3 offset(0, fingerOffset, 0);
    engine::Transform& gun = transform();
    gun.SetPosition(aim->MouseRaycastPointPosOffset(gun.position(), offset));
    Vector3 up = aim->SmoothNormalPosOffset(gun.up(), offset, true, kNormalEasing);
    // Limited before normalising: (0.8, 0.6, 0) becomes (0.5, 0.6, 0), then about (0.64, 0.77, 0).
    // The length test below avoids dividing by zero.
    up.x = ClampSize(up.x, kMaxTilt);
    up.z = ClampSize(up.z, kMaxTilt);
    tempTargetPos = up;
    if (glm::length(up) > 1e-6f) SetUp(gun, glm::normalize(up));
}

void CleaningGun::TurnStand() {
    const float turn = StandTurn(Input::mousePosition().x, float(engine::Screen::width));
    if (turn == 0) return;
    if (Stand* stand = SceneSingleton::Require<Stand>("CleaningGun::TurnStand")) stand->CustomRotate(turn);
}
