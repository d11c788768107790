#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

struct LaserLevelData : PhysicLevelData {
    engine::GameObject* laser = nullptr;  // the beam
    engine::ParticleSystem* laserEffect = nullptr;
    engine::Transform* laserFollowedObj = nullptr;  // what the camera follows during the stage
    engine::Transform* rotluMesh = nullptr;         // tilted model part
    float topSpeed = 1;                             // the cutter's speed once it has picked up, units/s
};
