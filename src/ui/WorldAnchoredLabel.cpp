/*
 * Each LateUpdate projects the parent's position plus offset through the main camera, then sets
 * this widget's rotation, scale and position from the result.
 */
#include "ui/WorldAnchoredLabel.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

void WorldAnchoredLabel::LateUpdate() {
    Place();
}

void WorldAnchoredLabel::Place() {
    if (!camera_) camera_ = engine::Camera::main();
    engine::Camera* camera = camera_.get();
    engine::Transform* anchor = transform().parent();
    if (!camera || !anchor) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position() + offset);
    transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
    if (screen.z <= camera->nearClipPlane) {
        transform().SetPosition({-10000, -10000, 0});
        return;
    }
    // With the default limits, distance 28 gives 14 / 28 = 0.5, while distance 7 gives 2 and is
    // held to 1.25.
    float scale = std::clamp(referenceDistance / screen.z, minScale, maxScale);
    engine::Vector3 parentScale = anchor->lossyScale();
    // Dividing by the parent's scale cancels it out, so no axis of that scale may be zero.
    transform().SetLocalScale({scale / parentScale.x, scale / parentScale.y, scale / parentScale.z});
    transform().SetPosition({screen.x, screen.y, 0});
}
