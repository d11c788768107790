/*
 * Extends the common level record with the jet that FoamV2 shows or hides by level.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
}

struct FoamLevelData : PhysicLevelData {
    engine::ParticleSystem* foamFX = nullptr;  // foam jet
};
