/*
 * Slides MovingObject to the target pose at constant speed, then blinks the lights and asks for
 * the next stage. Start stores the target pose and launches Move; Move starts Lights on arrival,
 * and Lights sets check, which Update waits for. The ropes are closed on the way, once enough
 * distance is covered.
 */
#include "mechanics/MovePhysic.h"

#include "core/SceneSingleton.h"
#include "level/StageManager.h"
#include "mechanics/RopeViewControl.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::Quaternion;
using engine::Vector3;

void MovePhysic::Start() {
    if (!MovingObject || !TargetPos) return;
    targetPosition_ = TargetPos->transform().localPosition();
    targetRotation_ = TargetPos->transform().localRotation();
    StartCoroutine(Move());
}

void MovePhysic::Update() {
    if (!check) return;
    if (StageManager* stages = SceneSingleton::Require<StageManager>("MovePhysic::Update"))
        stages->NextStage(false);
}

engine::Routine MovePhysic::Move() {
    engine::Transform& moving = MovingObject->transform();
    const Vector3 origin = moving.position();
    const Quaternion originRotation = moving.rotation();
    const float whole = engine::Vec3::Distance(origin, targetPosition_);
    float progress = 0;
    // progress is distance, not time: over 4 units at speed 2, a 0.02 s frame adds 0.04, a share
    // of 0.01. A whole of 0 skips the loop and its division, and MoveSpeed must be above 0 for the
    // loop to end.
    while (progress < whole) {
        float share = engine::Mathf::Clamp01(progress / whole);
        moving.SetPosition(origin + (targetPosition_ - origin) * share);
        moving.SetRotation(engine::Quat::Lerp(originRotation, targetRotation_, share));
        progress += MoveSpeed * engine::Time::deltaTime();
        if (progress > ropeCloseDuration) CloseRopes();
        co_await engine::NextFrame{};
    }
    // The last share stays below 1, so the exact pose is set here.
    moving.SetPosition(targetPosition_);
    moving.SetRotation(targetRotation_);
    StartCoroutine(Lights());
}

void MovePhysic::CloseRopes() {
    // Move calls this on each frame past the distance, and closeCheck lets it act once.
    if (ropeControl.empty() || closeCheck) return;
    for (RopeViewControl* rope : ropeControl)
        if (rope) rope->DefLayer();
    engine::Log::Info("trt");
    closeCheck = true;
}

engine::Routine MovePhysic::Lights() {
    // On, off, on, off with three waits: 0.9 s at a lightLoop of 0.3. An empty list goes straight
    // to check.
    if (!farlar.empty()) {
        ShowLights(true);
        co_await engine::Seconds{lightLoop};
        ShowLights(false);
        co_await engine::Seconds{lightLoop};
        ShowLights(true);
        co_await engine::Seconds{lightLoop};
        ShowLights(false);
    }
    check = true;
}

void MovePhysic::ShowLights(bool on) {
    for (engine::GameObject* light : farlar)
        if (light) light->SetActive(on);
}
