#include "mechanics/ScrapeFollow.h"

#include "mechanics/LaserTrack.h"

namespace {
const engine::Vector3 kFront{-0.2f, 1, -2.5f};
const engine::Vector3 kRight{2.5f, 0, 0};
}  // namespace

void ScrapeFollow::OnEnable() {
    HandCameraOver();
}

void ScrapeFollow::OnDisable() {
    if (lasertrack) lasertrack->Deactivate();
}

void ScrapeFollow::SetFollowingObj(engine::Transform* follow) {
    FollowingObject = follow;
    HandCameraOver();
}

void ScrapeFollow::ApplyPresets() {
    if (front) FollowDistance = kFront;
    if (right) FollowDistance = kRight;
}

void ScrapeFollow::HandCameraOver() {
    ApplyPresets();
    lasertrack = LaserTrack::OfMainCamera();
    if (lasertrack) lasertrack->Activate(FollowingObject, FollowDistance);
}
