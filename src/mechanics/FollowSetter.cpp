/*
 * Points the main camera's follower at this object while enabled. OnEnable turns the wanted pose
 * into an offset and an angle, and OnDisable releases the follower it found.
 */
#include "mechanics/FollowSetter.h"

#include "mechanics/FollowAnObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

void FollowSetter::OnEnable() {
    engine::Camera* camera = engine::Camera::main();
    follower = camera ? camera->GetComponent<FollowAnObject>() : nullptr;
    if (!follower || !camPos) return;
    // The offset is taken once, here: camPos at (0, 5, -8) and this object at (0, 1, 0) give (0,
    // 4, -8).
    follower->Activate(&transform(), camPos->position() - transform().position(), camPos->eulerAngles(),
                       xPosLimitsOnCam, yPosLimitsOnCam, zPosLimitsOnCam);
}

void FollowSetter::OnDisable() {
    if (follower) follower->Deactivate();
}
