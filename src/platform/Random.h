#pragma once

#include <cstdint>

namespace engine {

// The game's one random source. Seeded by --seed so that headless runs repeat exactly.
class Random {
  public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();

    // Integer range: max is excluded (min when max <= min).
    static int Range(int min, int max);
    // Float range: both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    static uint32_t NextU32();
};

}  // namespace engine
