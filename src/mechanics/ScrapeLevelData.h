/*
 * Extends the common tool-level record with that level's own particle system.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
}

struct ScrapeLevelData : PhysicLevelData {
    engine::ParticleSystem* parcacikPart = nullptr;  // scraped flakes
};
