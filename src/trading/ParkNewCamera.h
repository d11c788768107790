#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {
class Transform;
}

// The plate camera: when the car has arrived it flies to a point beside the plate and turns to
// the plate view; two nudge buttons step it along x or z.
class ParkNewCamera : public engine::Component {
  public:
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kNudge = 0.5f;

    engine::Transform* PlateCamera = nullptr;
    engine::Vector3 CameraNewRot{0, 90, 0};  // Euler angles of the plate view
    engine::Vector3 CameraNewPos{0};

    void OnEnable() override;
    void OnDisable() override;

    void CameraMove();
    void CameraSetButtonX();
    void CameraSetButtonZ();

    // Where the camera stands for a plate at `plate`.
    static engine::Vector3 ViewPoint(engine::Vector3 plate);
};
