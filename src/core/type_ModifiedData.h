#pragma once

#include <cstdint>

// The customisable part types of a car; the numbers are stored in the customisation records.
enum class type_ModifiedData : int32_t {
    none = 0,
    exhaust = 1,
    frontBumper = 2,
    rearBumper = 3,
    sideBumper = 4,
    hood = 5,
    spoiler = 6,
    siren = 7,
    wheel = 8,
};

// The enumeration's own name ("exhaust" …), as telemetry reports a part type; "none" outside the set.
inline const char* ModifiedTypeName(int type) {
    static constexpr const char* kNames[] = {"none", "exhaust", "frontBumper", "rearBumper", "sideBumper",
                                             "hood", "spoiler", "siren",       "wheel"};
    return type >= 0 && type <= 8 ? kNames[type] : "none";
}
