/*
 * Eases the camera towards the target's position plus followDistance and its rotation towards
 * followAngle, in LateUpdate. The longer SetObject replaces the whole setup, the short one just
 * the target.
 */
#include "driving/FreeFollowCam.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

// Null leaves the camera where it stands.
void FreeFollowCam::SetObject(engine::Transform* target) {
    followingObj = target;
}

void FreeFollowCam::SetObject(engine::Transform* target, engine::Vector3 angle, engine::Vector3 distance,
                              float speed, float rotSpeed, bool lerp) {
    StopAllCoroutines();
    followingObj = target;
    followAngle = angle;
    followDistance = distance;
    followSpeed = speed;
    rotationSpeed = rotSpeed;
    useLerp = lerp;
}

void FreeFollowCam::LateUpdate() {
    if (!followingObj) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    engine::Vector3 wanted = followingObj->position() + followDistance;
    // followSpeed is a share of the gap per second here, but units per second in MoveTowards. The
    // cap at 1 stops a long frame from overshooting.
    if (useLerp)
        t.SetPosition(t.position() + (wanted - t.position()) * std::min(dt * followSpeed, 1.0f));
    else
        t.SetPosition(engine::Vec3::MoveTowards(t.position(), wanted, dt * followSpeed));
    t.SetRotation(engine::Quat::Lerp(t.rotation(), engine::Quat::Euler(followAngle),
                                     std::min(dt * rotationSpeed, 1.0f)));
}
