#include "mechanics/Stand.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::Quat;
using engine::Quaternion;

Stand* Stand::instance = nullptr;

namespace {

constexpr float kHalfTurnRate = 2;  // share of the remaining turn per second
constexpr float kResetRate = 4;

// q and -q are the same turn: a spun stand may hold either sign, and the normalised lerp heads
// for the nearer one, so a signed comparison could wait forever.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return Quat::Angle(a, b) == 0;
}

}  // namespace

void Stand::Awake() {
    instance = this;
}

void Stand::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Stand::FixedUpdate() {
    if (!rotateStand) return;
    transform().Rotate(direction * rotateSpeed * engine::Time::fixedDeltaTime());
    StopEasing();
}

void Stand::HalfRotate() {
    StartEasing(Quat::Euler(0, 180, 0), kHalfTurnRate);
}

void Stand::RotationReset() {
    StartEasing(engine::kIdentity, kResetRate);
}

void Stand::CustomRotate(float yAngel) {
    transform().Rotate(engine::Vector3(0, yAngel, 0));
}

void Stand::StartEasing(const Quaternion& target, float rate) {
    StopEasing();
    rotateStand = false;
    easing_ = StartCoroutine(EaseTo(target, rate));
}

void Stand::StopEasing() {
    if (!easing_) return;
    StopCoroutine(easing_);
    easing_ = {};
}

engine::Routine Stand::EaseTo(Quaternion target, float rate) {
    engine::Transform& self = transform();
    while (!SameRotation(self.rotation(), target)) {
        self.SetRotation(Quat::Lerp(self.rotation(), target, rate * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
}
