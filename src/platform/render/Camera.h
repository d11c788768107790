#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A perspective view of the world onto the logical 1080 x 1920 screen. Screen points are logical
// pixels (origin bottom left, y up) with z the distance along the view axis; viewport points run
// 0..1. The camera looks down its transform's forward (+z).
class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Skybox clear: a vertical gradient from the horizon colour up to the top colour.
    Color skyTopColor{0.32f, 0.52f, 0.80f, 1};
    Color skyHorizonColor{0.78f, 0.86f, 0.94f, 1};
    Color skyGroundColor{0.36f, 0.35f, 0.33f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
    float depth = 0;                     // cameras draw in ascending depth
    // Normalised viewport rectangle of the screen this camera fills.
    Vector4 rect{0, 0, 1, 1};

    // The enabled camera tagged "MainCamera" (the first in creation order), or null.
    static Camera* main();
    static Camera* current();  // the camera being rendered, else main()

    Color clearColor() const { return backgroundColor; }
    void SetClearColor(const Color& c) {
        backgroundColor = c;
        clearFlags = CameraClearFlags::SolidColor;
    }

    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    // Matrices in our left-handed convention, depth 0..1.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    static void SetCurrent(Camera* camera);
};

}  // namespace engine
