#pragma once

#include <cstdint>

// Progress of the locked-tool reward box.
struct GamePhysics {
    int32_t totalPhysic = 4;  // written by the restart; nothing reads it
    int32_t unlockPhysicCount = 0;
    float lockPhysicPercent = 1;  // 1: fully locked

    template <class V>
    void Visit(V& v) {
        v("totalPhysic", totalPhysic);
        v("unlockPhysicCount", unlockPhysicCount);
        v("lockPhysicPercent", lockPhysicPercent);
    }
};
