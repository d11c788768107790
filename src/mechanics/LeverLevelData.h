/*
 * Adds the lever's particle object to the shared per-level record.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

struct LeverLevelData : PhysicLevelData {
    engine::GameObject* particleLever = nullptr;  // lever particles
};
