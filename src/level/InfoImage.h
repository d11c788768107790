#pragma once

#include <string_view>

// The icon of a progress-bar segment. A segment shows the child of its "Info" object that bears
// the value's name, so the names are part of the scene contract.
enum class InfoImage {
    Drill = 0,
    Foaming = 1,
    Grinding = 2,
    Hammer = 3,
    Lever = 4,
    Paint = 5,
    Scrape = 6,
    Screw = 7,
    Washing = 8,
    Weld = 9,
    Wheel = 10,
    Hood = 11,
    Mirror = 12,
    Door = 13,
    Exhaust = 14,
    Trunk = 15,
    Body = 16,
    Bumper = 17,
    Cable = 18,
};

constexpr int kInfoImageCount = 19;

// "Drill", "Foaming" ...; empty for a value outside the list.
std::string_view InfoImageName(InfoImage image);
