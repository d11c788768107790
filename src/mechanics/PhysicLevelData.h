#pragma once

namespace engine {
class GameObject;
}

// One tool level of an upgradeable mechanic, authored with the level scene (index 0 is the
// starting tool). The mechanics' records add the effects of their tool.
struct PhysicLevelData {
    int levelID = 0;                        // informational only
    engine::GameObject* meshObj = nullptr;  // the visible tool model at this level
};
