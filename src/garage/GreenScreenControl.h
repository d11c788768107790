#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Switches the garage to a plain green backdrop (for filming the cars) and back.
class GreenScreenControl : public engine::Component {
  public:
    static constexpr engine::Color kGreen{0, 1, 0, 1};

    bool OpenControl = false;

    void Start() override;
    void GreenControl();

  private:
    engine::Ref<engine::GameObject> plane_;
    engine::Ref<engine::Camera> camera_;
    engine::Color background_{0};
    int clearFlags_ = 0;
};
