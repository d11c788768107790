/*
 * Moves the plate camera beside the point held in LicensePlateButton::NewCamPos whenever the
 * EnterLicensePlate event fires or a nudge button is pressed.
 */
#include "trading/ParkNewCamera.h"

#include "core/EventManager.h"
#include "platform/Transform.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/TransformTweens.h"
#include "trading/LicensePlateButton.h"

void ParkNewCamera::OnEnable() {
    EventManager::EnterLicensePlate.Add(this, [this] { CameraMove(); });
}

void ParkNewCamera::OnDisable() {
    EventManager::EnterLicensePlate.Remove(this);
}

engine::Vector3 ParkNewCamera::ViewPoint(engine::Vector3 plate) {
    // A plate at (10, 1, 4) gives a view point of (2.5, 1, 3.75).
    return {plate.x - 7.5f, plate.y, plate.z - 0.25f};
}

void ParkNewCamera::CameraMove() {
    CameraNewPos = ViewPoint(LicensePlateButton::NewCamPos);
    if (!PlateCamera) return;
    engine::DOMove(*PlateCamera, CameraNewPos, kMoveTime);
    engine::DORotate(*PlateCamera, CameraNewRot, kMoveTime);
}

void ParkNewCamera::CameraSetButtonX() {
    // Changes the shared point itself, so repeated presses add up and CameraMove needs no separate
    // offset.
    LicensePlateButton::NewCamPos.x -= kNudge;
    CameraMove();
}

void ParkNewCamera::CameraSetButtonZ() {
    LicensePlateButton::NewCamPos.z -= kNudge;
    CameraMove();
}
