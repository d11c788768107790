/*
 * Draws random numbers from a single generator state shared by the whole process. InitState fills
 * that state from a seed, NextU32 advances it, and the ranges and value() are computed from
 * NextU32, so an extra draw anywhere shifts the results that follow.
 */
#include "platform/Random.h"

namespace engine {
namespace {

// xoshiro128** with splitmix64 seeding: small, fast and the same on every platform.
struct RandomState {
    uint32_t s[4];
    uint64_t seed = 0;
};

// The first use seeds the state as InitState(0) would, so draws made before InitState also repeat
// from run to run.
RandomState& State() {
    static RandomState state = [] {
        RandomState r;
        uint64_t x = 0;
        for (auto& w : r.s) {
            x += 0x9E3779B97F4A7C15ull;
            uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = static_cast<uint32_t>(z ^ (z >> 31));
        }
        return r;
    }();
    return state;
}

// k must lie in 1 to 31, since shifting 32 bits by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::InitState(uint64_t seed) {
    auto& r = State();
    r.seed = seed;
    uint64_t x = seed;
    for (auto& w : r.s) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        w = static_cast<uint32_t>(z ^ (z >> 31));
    }
}

uint64_t Random::Seed() {
    return State().seed;
}

uint32_t Random::NextU32() {
    auto& r = State();
    uint32_t* s = r.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw and leaves the sequence where it was.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the draw instead of taking a remainder: with span 10, a draw of 0x80000000 gives 5.
    uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::value() {
    // A float holds 24 bits exactly, so the top 24 are kept; 0xFFFFFF divided by itself gives
    // exactly 1.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
