/*
 * Moves the main camera away from its rig to a target and back again. Activate stores the target
 * and offset, starts PlaceCamera and switches the rig off. PlaceCamera flies to a fixed goal and
 * sets isCamPlaced, after which Update follows the moving target. Deactivate clears this state and
 * gives the rig the camera's current pose before reactivating it. Both movers go through
 * StepToward, which needs a non-null FollowingObject.
 */
#include "mechanics/LaserTrack.h"

#include <algorithm>

#include "level/CamMove.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"

using engine::Vector3;

namespace {
constexpr float kPlacedWithin = 0.1f;
constexpr float kFirstWait = 0.1f;
constexpr float kRightPresetExtraWait = 0.2f;
constexpr float kRightPresetX = 3;
constexpr float kHandBackPosSpeed = 6.5f;
constexpr float kHandBackRotSpeed = 4;
}  // namespace

LaserTrack* LaserTrack::OfMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<LaserTrack>() : nullptr;
}

void LaserTrack::Awake() {
    camMove = GetComponent<CamMove>();
}

void LaserTrack::Activate(engine::Transform* target, const Vector3& FollowDist) {
    SetEnabled(true);
    FollowingObject = target;
    followDistance = FollowDist;
    isCamPlaced = false;
    // A null target ends here, so the rig keeps whatever state it had.
    if (!FollowingObject) return;
    StopCoroutine(placing_);
    placing_ = StartCoroutine(PlaceCamera());
    if (camMove) camMove->isActive = false;
}

void LaserTrack::Deactivate() {
    StopCoroutine(placing_);
    isCamPlaced = false;
    FollowingObject = nullptr;
    followDistance = Vector3(0);
    if (camMove) {
        camMove->SetCameraTransform(transform().position(), transform().rotation(), kHandBackPosSpeed,
                                    kHandBackRotSpeed);
        camMove->isActive = true;
    }
    SetEnabled(false);
}

engine::Routine LaserTrack::PlaceCamera() {
    co_await engine::RealSeconds{kFirstWait};
    // The side view waits a little longer, for the rig's last glide to settle.
    if (followDistance.x == kRightPresetX) co_await engine::RealSeconds{kRightPresetExtraWait};
    if (!FollowingObject) co_return;
    // The goal is taken once, so a target that moves during the flight is caught up with later by
    // Update.
    const Vector3 goal = FollowingObject->position() + followDistance;
    while (FollowingObject && engine::Vec3::Distance(transform().position(), goal) > kPlacedWithin) {
        StepToward(goal);
        co_await engine::NextFrame{};
    }
    isCamPlaced = true;
}

void LaserTrack::Update() {
    if (!FollowingObject || !isCamPlaced || !engine::Input::GetMouseButton(0)) return;
    StepToward(FollowingObject->position() + followDistance);
}

void LaserTrack::StepToward(const Vector3& goal) {
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    Vector3 toTarget = FollowingObject->position() - self.position();
    if (engine::Vec3::Magnitude(toTarget) > 1e-5f) {
        engine::Quaternion look = engine::Quat::LookRotation(toTarget);
        // Turns by a share of the remaining angle: a 0.02 s frame at speed 5 covers about a tenth.
        // The cap at 1 keeps a frame longer than 0.2 s from overshooting.
        self.SetRotation(engine::Quat::Lerp(self.rotation(), look, std::min(dt * rotationSpeed, 1.0f)));
    }
    Vector3 position = self.position();
    // Lerp slows down near the goal; MoveTowards keeps a constant speed, 0.1 units in a 0.02 s
    // frame at speed 5.
    if (useLerp)
        self.SetPosition(position + (goal - position) * std::min(dt * followSpeed, 1.0f));
    else
        self.SetPosition(engine::Vec3::MoveTowards(position, goal, dt * followSpeed));
}
