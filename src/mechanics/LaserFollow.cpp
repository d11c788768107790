/*
 * Gives LaserTrackFollow its two offsets; special overwrites FollowDistance last, so it wins over
 * the base's choice.
 */
#include "mechanics/LaserFollow.h"

namespace {
const engine::Vector3 kFront{0, 1.5f, -3};
const engine::Vector3 kRight{3, 0.5f, 0};
const engine::Vector3 kSpecial{0, 1.5f, -4};
}  // namespace

LaserFollow::LaserFollow() : LaserTrackFollow(kFront, kRight) {}

void LaserFollow::ApplyPresets() {
    LaserTrackFollow::ApplyPresets();
    if (special) FollowDistance = kSpecial;
}
