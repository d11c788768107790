/*
 * Jitters a transform around its rest position while a timer runs down. OnEnable records the rest
 * position, CamShake or a direct write to shakeDuration starts the timer, and Update applies a
 * random offset or restores the rest position.
 */
#include "driving/CameraShake.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

// Redraws until the point in the cube falls inside the ball, which keeps the spread even; about
// half the draws pass.
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        engine::Vector3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace

void CameraShake::Awake() {
    if (!camTransform) camTransform = &transform();
}

void CameraShake::OnEnable() {
    if (camTransform) originalPos_ = camTransform->localPosition();
}

void CameraShake::CamShake() {
    shakeDuration = kComboShake;
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        camTransform->SetLocalPosition(originalPos_ + InsideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        return;
    }
    shakeDuration = 0;
    camTransform->SetLocalPosition(originalPos_);
}
