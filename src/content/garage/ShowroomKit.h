#pragma once

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// What the garage and the marketplace build alike: the camera on its swivel and the white line
// under a button that says it can be used.
class ShowroomKit {
  public:
    // The pivot the managers turn; the camera sits at `offset` from it looking at `lookAt`.
    static engine::Transform* CameraRig(engine::Vector3 offset, engine::Vector3 lookAt);
    static engine::GameObject* Underline(engine::Transform* button, float width);
};

}  // namespace content
