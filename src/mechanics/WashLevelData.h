/*
 * Adds two particle systems to the level record that WashV2::SetLevel selects from.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
}

struct WashLevelData : PhysicLevelData {
    engine::ParticleSystem* water = nullptr;  // the two water jets
    engine::ParticleSystem* su = nullptr;
};
