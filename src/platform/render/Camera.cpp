/*
 * Builds the camera's matrices and converts points between screen, viewport and world space.
 * Viewport space is the hub: the screen versions shift and scale by rect and leave the rest to the
 * viewport versions. World to viewport goes through the matrices, but the way back is worked out
 * from the field of view and the transform, so a change to the projection must be made on both
 * sides.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace engine {

namespace {
Camera* g_current = nullptr;
}

// Searches the world anew on each call and caches nothing, so keep the result when it is needed
// repeatedly.
Camera* Camera::main() {
    World* world = World::current();
    if (!world) return nullptr;
    for (Camera* c : world->FindObjectsOfType<Camera>())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::current() {
    return g_current ? g_current : main();
}

// Passing null ends the override, and current() falls back to main().
void Camera::SetCurrent(Camera* camera) {
    g_current = camera;
}

float Camera::pixelWidth() const {
    return rect.z * Screen::width;
}
float Camera::pixelHeight() const {
    return rect.w * Screen::height;
}

float Camera::aspect() const {
    float h = pixelHeight();
    // A viewport without height gets an aspect of 1 instead of a division by zero.
    return h > 0 ? pixelWidth() / h : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Scale on the camera's object must not squash the view.
    Matrix4 m = glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(m);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_ZO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {(s.x - rect.x * Screen::width) / pixelWidth(), (s.y - rect.y * Screen::height) / pixelHeight(),
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {rect.x * Screen::width + v.x * pixelWidth(), rect.y * Screen::height + v.y * pixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Maps 0..1 to -1..1 and scales it to the view's half size at depth 1. With a 90 degree field
    // of view and a square viewport, (1, 0.5) becomes (1, 0, 1). Because z is 1 here, local *
    // nearClipPlane lies exactly on the near plane.
    Vector3 local{(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf, 1};
    Vector3 dir = glm::normalize(transform().rotation() * local);
    // Start on the near plane, like a pick ray should.
    Vector3 origin = transform().position() + transform().rotation() * (local * nearClipPlane);
    return {origin, dir};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // In this projection clip.w is the depth along the view axis, so it vanishes for points level
    // with the camera; they get the viewport's centre. Points behind have a negative w and come
    // out mirrored, so check that z is positive before using x and y.
    if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, view.z};
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // viewport.z is depth along the view axis, not distance from the camera; at 0 every viewport
    // point gives the camera's own position.
    Vector3 local{(viewport.x * 2 - 1) * tanHalf * aspect() * viewport.z,
                  (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
