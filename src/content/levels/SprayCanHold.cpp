/*
 * Each late update places this object again from its parent's position and up axis and the main
 * camera's up, so nothing is carried from frame to frame; without a parent it stays put.
 */
#include "content/levels/SprayCanHold.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"

using engine::Vector3;

void SprayCanHold::LateUpdate() {
    engine::Transform* tool = transform().parent();
    if (!tool) return;
    Vector3 normal = tool->up();
    Vector3 screenUp = engine::kUp;
    if (engine::Camera* camera = engine::Camera::main()) screenUp = camera->transform().up();
    // The can's own up: the screen's up, laid flat against the surface.
    Vector3 up = screenUp - normal * glm::dot(screenUp, normal);
    // Screen up parallel to the normal leaves nothing to normalise, so kForward, flattened the
    // same way, takes over.
    if (glm::length(up) < 1e-3f) up = engine::kForward - normal * glm::dot(engine::kForward, normal);
    transform().SetPositionAndRotation(tool->position() + normal * standOff,
                                       engine::Quat::LookRotation(-normal, glm::normalize(up)));
}
