/*
 * Switches the garage view between its usual background and plain green: Start notes the camera's
 * colour and clear mode, and a toggle flips one flag that sets the camera and hides or shows the
 * plane.
 */
#include "garage/GreenScreenControl.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

void GreenScreenControl::Start() {
    plane_ = engine::GameObject::FindWithTag("GaragePlane");
    if (engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera"))
        camera_ = cam->GetComponent<engine::Camera>();
    if (engine::Camera* camera = camera_.get()) {
        background_ = camera->backgroundColor;
        // Kept as a plain number; GreenControl casts it back when the green goes off.
        clearFlags_ = static_cast<int>(camera->clearFlags);
    }
}

void GreenScreenControl::GreenControl() {
    OpenControl = !OpenControl;
    if (engine::Camera* camera = camera_.get()) {
        // The sky is the camera's own background: green replaces it, and the sky comes back after.
        camera->backgroundColor = OpenControl ? kGreen : background_;
        camera->clearFlags = OpenControl ? engine::CameraClearFlags::SolidColor
                                         : static_cast<engine::CameraClearFlags>(clearFlags_);
    }
    if (plane_) plane_->SetActive(!OpenControl);
}
