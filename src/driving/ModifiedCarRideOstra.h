#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class WheelInfo;
namespace engine {
class Transform;
class WheelCollider;
}  // namespace engine

// Binds the wheel models a customised car has fitted to its physics wheels, so the fitted
// variant turns and steers with them.
class ModifiedCarRideOstra : public engine::Component {
  public:
    std::vector<engine::WheelCollider*> wheelColls;
    std::vector<WheelInfo*> wheelInfos;

    // The model bound to a collider, or null.
    engine::Transform* ModelOf(const engine::WheelCollider* collider) const;
    void Bind();

    void Start() override;
    void LateUpdate() override;

  private:
    engine::Routine BindNextFrame();

    struct Binding {
        engine::WheelCollider* collider;
        engine::Transform* model;
    };
    std::vector<Binding> bindings_;
};
