/*
 * Turns an icon value into its name by array position, so kNames must keep the order of the enum's
 * numbers.
 */
#include "level/InfoImage.h"

namespace {
constexpr std::string_view kNames[kInfoImageCount] = {
    "Drill", "Foaming", "Grinding", "Hammer", "Lever",   "Paint", "Scrape", "Screw",  "Washing", "Weld",
    "Wheel", "Hood",    "Mirror",   "Door",   "Exhaust", "Trunk", "Body",   "Bumper", "Cable",
};
}

std::string_view InfoImageName(InfoImage image) {
    int i = static_cast<int>(image);
    return i >= 0 && i < kInfoImageCount ? kNames[i] : std::string_view{};
}
