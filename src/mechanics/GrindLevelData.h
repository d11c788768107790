/*
 * Extends the common level record with the disc and effects of one grinder; GrindV2 copies these
 * pointers when the level is selected.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

struct GrindLevelData : PhysicLevelData {
    engine::Transform* flexHead = nullptr;  // the spinning disc
    engine::ParticleSystem* grindEffect = nullptr;
    engine::ParticleSystem* sparkEffect = nullptr;
    engine::ParticleSystem* grindPowder = nullptr;
};
