#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Object.h"

namespace engine {
class Camera;
}

// Keeps a screen-space widget (a canvas under a 3D object) over its parent's point on the screen,
// shrinking with distance, so a sign in the world can carry crisp UI text. Behind the camera it
// is moved off the screen.
class WorldAnchoredLabel : public engine::Component {
  public:
    engine::Vector3 offset{0};     // from the parent, in world units
    float referenceDistance = 14;  // distance at which the widget shows at scale 1
    float minScale = 0.35f, maxScale = 1.25f;

    void LateUpdate() override;
    void Place();

  private:
    engine::Ref<engine::Camera> camera_;  // the main camera, looked up once
};
