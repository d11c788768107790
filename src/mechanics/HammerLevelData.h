/*
 * Holds the scene objects of one hammer level, which HammerPhysicV3::SetLevel shows, hides and
 * adopts.
 */
#pragma once

#include "mechanics/PhysicLevelData.h"

namespace engine {
class Transform;
}

struct HammerLevelData : PhysicLevelData {
    engine::Transform* hammerObj = nullptr;
    engine::Transform* hammerPivot = nullptr;
    engine::GameObject* hammerEffect = nullptr;
};
