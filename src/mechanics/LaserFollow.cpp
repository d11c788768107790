#include "mechanics/LaserFollow.h"

#include "mechanics/LaserTrack.h"

namespace {
const engine::Vector3 kFront{0, 1.5f, -3};
const engine::Vector3 kRight{3, 0.5f, 0};
const engine::Vector3 kSpecial{0, 1.5f, -4};
}  // namespace

void LaserFollow::OnEnable() {
    HandCameraOver();
}

void LaserFollow::OnDisable() {
    if (lasertrack) lasertrack->Deactivate();
}

void LaserFollow::SetFollowingObject(engine::Transform* target) {
    FollowingObject = target;
    HandCameraOver();
}

void LaserFollow::ApplyPresets() {
    if (front) FollowDistance = kFront;
    if (right) FollowDistance = kRight;
    if (special) FollowDistance = kSpecial;
}

void LaserFollow::HandCameraOver() {
    ApplyPresets();
    lasertrack = LaserTrack::OfMainCamera();
    if (lasertrack) lasertrack->Activate(FollowingObject, FollowDistance);
}
