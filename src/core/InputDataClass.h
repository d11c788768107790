#pragma once

#include "platform/MathTypes.h"

// What a pointer event carries, in logical pixels.
struct InputDataClass {
    engine::Vector2 CurrentPosition{0};
    engine::Vector2 DownPosition{0};      // where the touch began; zero after a release
    engine::Vector2 RationalPosition{0};  // (current − down) scaled to −1..1 per axis
    engine::Vector2 DeltaPosition{0};     // movement since the previous poll, times the sensitivity

    InputDataClass() = default;
    InputDataClass(engine::Vector2 current, engine::Vector2 down, engine::Vector2 rational,
                   engine::Vector2 delta)
        : CurrentPosition(current), DownPosition(down), RationalPosition(rational), DeltaPosition(delta) {}
};
