/*
 * Moves a transform directly from pointer events. A held pointer raises currentSpeed and moves the
 * car in Gazla; releasing it starts the Stopping coroutine, which lowers the speed and keeps the
 * car moving each frame until it stands. Both work on currentSpeed and call Movement, so one must
 * end before the other takes over.
 */
#include "driving/CarDriveControl.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Rigidbody.h"

void CarDriveControl::Start() {
    rb = GetComponent<engine::Rigidbody>();
}

void CarDriveControl::OnEnable() {
    EventManager::OnPointerHeld.Add(this, [this](const InputDataClass& data) { Gazla(data); });
    EventManager::OnPointerUp.Add(this, [this](const InputDataClass& data) { Stop(data); });
}

void CarDriveControl::OnDisable() {
    EventManager::OnPointerHeld.Remove(this);
    EventManager::OnPointerUp.Remove(this);
    stopping_ = false;
}

void CarDriveControl::Gazla(const InputDataClass& inputData) {
    // A new press takes over from a coast in progress; otherwise both would move the car in the
    // same frame.
    if (stopping_) StopCoroutine(stoppingRoutine_);
    stopping_ = false;
    currentSpeed = engine::Mathf::MoveTowards(currentSpeed, maxSpeed, engine::Time::deltaTime() * speedIvme);
    Movement(inputData.RationalPosition.x);
}

void CarDriveControl::Stop(const InputDataClass&) {
    if (stopping_) StopCoroutine(stoppingRoutine_);
    stopping_ = true;
    stoppingRoutine_ = StartCoroutine(Stopping());
}

engine::Routine CarDriveControl::Stopping() {
    // MoveTowards lands exactly on 0, so this comparison ends the loop. From 5 at 3 per second the
    // coast takes about 1.7 s.
    while (currentSpeed != 0) {
        currentSpeed = engine::Mathf::MoveTowards(currentSpeed, 0, engine::Time::deltaTime() * speedIvme);
        Movement(0);
        co_await engine::NextFrame{};
    }
    stopping_ = false;
}

void CarDriveControl::Movement(float xRatDir) {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * engine::Time::deltaTime() * currentSpeed);
    t.SetRotation(t.rotation() * engine::Quat::AngleAxis(rotFactor * xRatDir, engine::kUp));
}
