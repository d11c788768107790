#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
}

struct PaintLevelData : PhysicLevelData {
    engine::ParticleSystem* spreyEffect = nullptr;  // the spray jet
    engine::GameObject* spreyPress = nullptr;       // can model while spraying
    engine::GameObject* spreyDefault = nullptr;     // can model at rest
};
