/*
 * Takes over the main camera's tracker when enabled or given a new target, and releases it when
 * disabled. The tracker is looked up afresh at each handover.
 */
#include "mechanics/LaserTrackFollow.h"

#include "mechanics/LaserTrack.h"

LaserTrackFollow::LaserTrackFollow(const engine::Vector3& frontOffset, const engine::Vector3& rightOffset)
    : frontOffset_(frontOffset), rightOffset_(rightOffset) {}

void LaserTrackFollow::OnEnable() {
    HandCameraOver();
}

void LaserTrackFollow::OnDisable() {
    if (lasertrack) lasertrack->Deactivate();
}

void LaserTrackFollow::Follow(engine::Transform* target) {
    FollowingObject = target;
    HandCameraOver();
}

void LaserTrackFollow::ApplyPresets() {
    if (front) FollowDistance = frontOffset_;
    if (right) FollowDistance = rightOffset_;
}

void LaserTrackFollow::HandCameraOver() {
    // Presets come first because Activate is given FollowDistance as it stands at the call.
    ApplyPresets();
    lasertrack = LaserTrack::OfMainCamera();
    if (lasertrack) lasertrack->Activate(FollowingObject, FollowDistance);
}
