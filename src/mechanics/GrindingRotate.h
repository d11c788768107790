#pragma once

#include "platform/Component.h"

namespace engine {
class Transform;
}

// Spins a model part (a grinder's motor fan, a polisher's pad) by a fixed step every frame.
class GrindingRotate : public engine::Component {
  public:
    static constexpr float kStep = 50;  // degrees per frame, not scaled by time

    engine::Transform* Grinding = nullptr;

    void Start() override;
    void Update() override;
};
