/*
 * Holds one level per tool and hands them by name to a visitor, such as the range check of the
 * save record.
 */
#pragma once

#include <cstdint>

// The chosen level of every restoration tool; 0 is not upgraded.
struct PhysicLevels {
    int32_t grindLevel = 0;
    int32_t paintLevel = 0;
    int32_t hammerLevel = 0;
    int32_t screwLevel = 0;
    int32_t laserLevel = 0;
    int32_t scrapeLevel = 0;
    int32_t foamAndWashLevel = 0;
    int32_t leverLevel = 0;

    // Fields are passed by reference, so a visitor may also write them. A level not listed here
    // would escape that range check.
    template <class V>
    void Visit(V& v) {
        v("grindLevel", grindLevel);
        v("paintLevel", paintLevel);
        v("hammerLevel", hammerLevel);
        v("screwLevel", screwLevel);
        v("laserLevel", laserLevel);
        v("scrapeLevel", scrapeLevel);
        v("foamAndWashLevel", foamAndWashLevel);
        v("leverLevel", leverLevel);
    }
};
