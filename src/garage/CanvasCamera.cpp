/*
 * Looks along the camera's forward direction from its own place, so the canvas stays parallel to
 * the view.
 */
#include "garage/CanvasCamera.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

void CanvasCamera::LateUpdate() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    if (!camera) return;
    transform().LookAt(transform().position() + camera->transform().forward(), camera->transform().up());
}
