/*
 * Builds scene pieces from code: a camera hung under a pivot, so that turning the pivot swings the
 * camera around it, and a thin bar below a button.
 */
#include "content/garage/ShowroomKit.h"

#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace content {

engine::Transform* ShowroomKit::CameraRig(engine::Vector3 offset, engine::Vector3 lookAt) {
    engine::GameObject* pivot = engine::GameObject::Create("CamPivot");
    engine::GameObject* cam = engine::GameObject::Create("Main Camera", &pivot->transform());
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 58;
    camera->farClipPlane = 200;
    cam->transform().SetLocalPosition(offset);
    // Aim after placing: the direction depends on where the camera already stands.
    cam->transform().LookAt(lookAt);
    return &pivot->transform();
}

// Returns the object, so callers can show or hide the line.
engine::GameObject* ShowroomKit::Underline(engine::Transform* button, float width) {
    engine::Image* line =
        HudLook::Box(button, "WhiteLine", {0.5f, 0}, {0, -18}, {width, 8}, HudLook::kWhite, 4);
    line->raycastTarget = false;
    return line->gameObject();
}

}  // namespace content
