/*
 * Builds the laser camera tracker with two fixed vectors for scraping.
 */
#include "mechanics/ScrapeFollow.h"

namespace {
const engine::Vector3 kFront{-0.2f, 1, -2.5f};
const engine::Vector3 kRight{2.5f, 0, 0};
}  // namespace

ScrapeFollow::ScrapeFollow() : LaserTrackFollow(kFront, kRight) {}
