/*
 * Runs the lever stage as a chain of coroutines, one for each position. Start collects the
 * positions and calls SetRotations, which places the crowbar, computes both target rotations and
 * starts LeverMovement. When that reaches its target, CheckLever either advances currentPositionID
 * and calls SetRotations again or finishes the stage. PercentageLevelBar runs alongside and eases
 * the bar toward workRatio, which CheckLever raises. LeverMesh must be set before Start, by
 * SetLevel or the scene.
 */
#include "mechanics/LeverPhysic.h"

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Rigidbody.h"

using engine::Input;
using engine::Quat;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kDegreesShared = 12;
constexpr float kPulsePeriod = 0.4f;
constexpr float kSnapDelay = 0.3f;
constexpr const char* kStageName = "Lever";

AudioManager* Audio(const char* caller) {
    return SceneSingleton::Require<AudioManager>(caller);
}

// A small tolerance rather than equality, since float rotation steps may stop just short of the
// target.
bool Reached(const Quaternion& a, const Quaternion& b) {
    return Quat::Angle(a, b) < 1e-3f;
}

}  // namespace

float LeverPhysic::AngleFor(int positions) {
    // Integer division drops the remainder: 5 positions give 2 degrees each and 10 in all, and
    // more than 12 give 0. The check avoids a division by zero.
    return positions > 0 ? float(kDegreesShared / positions) : 0;
}

void LeverPhysic::SetLevel(int level) {
    const engine::GameObject* first = leverLevelDatas.empty() ? nullptr : leverLevelDatas.front().meshObj;
    auto hide = [first](LeverLevelData& record) {
        ToolLevel::Show(record.particleLever, false);
        // Every crowbar sits where the first one sits.
        if (!first || !record.meshObj) return;
        engine::Transform& t = record.meshObj->transform();
        t.SetLocalRotation(first->transform().localRotation());
        t.SetLocalScale(first->transform().localScale());
        t.SetLocalPosition(first->transform().localPosition());
    };
    auto take = [this](LeverLevelData& record) {
        ToolLevel::Show(record.particleLever, true);
        LeverMesh = record.meshObj ? &record.meshObj->transform() : nullptr;
        ParticleLever = record.particleLever;
    };
    selectedLeverLevelData = ToolLevel::Select(leverLevelDatas, level, hide, take);
}

void LeverPhysic::Start() {
    if (HapticManager* haptics = SceneSingleton::Require<HapticManager>("LeverPhysic::Start")) {
        haptics->hapticType = HapticType::increasing;
        haptics->NextDetection = kPulsePeriod;
        haptics->Timer = engine::Time::deltaTime();
    }
    if (!Part || !LeverPositions || !LeverMesh) return;
    // The positions stay where the scene put them, whatever their former parent does.
    LeverPositions->transform().SetParent(nullptr, true);
    for (engine::Transform* position : LeverPositions->transform().children()) poses.push_back(position);
    // SetRotations indexes poses without a check, so it must not run on an empty list.
    if (poses.empty()) return;
    StartingRotation = Part->transform().eulerAngles();
    LeverStartingRotation = LeverMesh->eulerAngles();
    angle = AngleFor(static_cast<int>(poses.size()));
    SetRotations();
    StartCoroutine(PercentageLevelBar());
}

void LeverPhysic::SetRotations() {
    LeverMesh->SetPosition(poses[currentPositionID]->position());
    const Vector3 c = LeverMesh->localEulerAngles();
    const Vector3 p = Part->transform().localEulerAngles();
    Vector3 lever = c, part = p;
    // Crowbar and part turn by the same angle in opposite senses on one local axis. With 4
    // positions the angle is 3, so for up a crowbar at x 10 aims for 7 and a part at x 0 aims for
    // 3.
    switch (Directions) {
        case LeverDir::right:
            lever.y -= angle;
            part.y += angle;
            break;
        case LeverDir::left:
            lever.y += angle;
            part.y -= angle;
            break;
        case LeverDir::up:
            lever.x -= angle;
            part.x += angle;
            break;
        case LeverDir::down:
            lever.x += angle;
            part.x -= angle;
            break;
    }
    BendRotation = Quat::Euler(lever);
    PartsBendRotation = Quat::Euler(part);
    StartCoroutine(LeverMovement());
}

engine::Routine LeverPhysic::LeverMovement() {
    engine::Transform& part = Part->transform();
    // Only the crowbar is tested: both turn by the same step over the same angle, so the part
    // arrives with it.
    while (!Reached(LeverMesh->localRotation(), BendRotation)) {
        if (Input::GetMouseButton(0) && !Input::IsPointerOverUI()) {
            // hold limits the sound and particle calls to the first frame of a press.
            if (!hold) {
                if (AudioManager* audio = Audio("LeverPhysic::LeverMovement")) audio->LeverIdle();
                ToolLevel::Show(ParticleLever, true);
                hold = true;
            }
            // Scaled by angle, so a position takes one second of holding whatever its size: at 3
            // degrees, a 0.02 s frame turns 0.06.
            const float step = angle * engine::Time::deltaTime();
            LeverMesh->SetLocalRotation(Quat::RotateTowards(LeverMesh->localRotation(), BendRotation, step));
            part.SetLocalRotation(Quat::RotateTowards(part.localRotation(), PartsBendRotation, step));
        }
        if (Input::GetMouseButtonUp(0) && !Input::IsPointerOverUI()) {
            if (AudioManager* audio = Audio("LeverPhysic::LeverMovement")) audio->LeverStop();
            hold = false;
            ToolLevel::Show(ParticleLever, false);
        }
        co_await engine::NextFrame{};
    }
    done = true;
    CheckLever();
}

void LeverPhysic::CheckLever() {
    const int count = static_cast<int>(poses.size());
    // The position just finished counts: after the first of 4, workRatio is 0.25.
    if (StageProgress()) workRatio = float(currentPositionID + 1) / float(count);
    if (currentPositionID + 1 < count) {
        // hold stays set while the finger is still down, so the next LeverMovement would not start
        // this sound itself.
        if (AudioManager* audio = Audio("LeverPhysic::CheckLever")) audio->LeverIdle();
        done = false;
        ++currentPositionID;
        StartingRotation = Part->transform().eulerAngles();
        LeverStartingRotation = LeverMesh->eulerAngles();
        if (HapticManager* haptics = SceneSingleton::Require<HapticManager>("LeverPhysic::CheckLever"))
            haptics->NextDetection = kPulsePeriod;
        SetRotations();
        // The new position's first step may already have turned them; it starts from here.
        Part->transform().SetEulerAngles(StartingRotation);
        LeverMesh->SetEulerAngles(LeverStartingRotation);
        return;
    }
    end = true;
    if (FallDown) Drop();
    engine::Services::Haptics().Pulse(engine::HapticPulse::RigidImpact);
    if (AudioManager* audio = Audio("LeverPhysic::CheckLever")) audio->LeverStart();
    StartCoroutine(EndAfterSnap());
}

void LeverPhysic::Drop() {
    // A body that is no longer kinematic is moved by physics, so the part can fall; without a
    // rigid body nothing happens.
    if (auto* body = Part->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

engine::Routine LeverPhysic::EndAfterSnap() {
    co_await engine::Seconds{kSnapDelay};
    StageManager* stages = SceneSingleton::Require<StageManager>("LeverPhysic::EndAfterSnap");
    if (!stages) co_return;
    // The name is set first so that it is in place when NextStage runs.
    stages->stageName = kStageName;
    stages->NextStage(false);
}

// No per-frame log line here: a line a frame would bury every other line of the trace.
engine::Routine LeverPhysic::PercentageLevelBar() {
    if (!StageProgress()) co_return;
    workRatio = 0;
    float shown = 0;
    while (true) {
        // Each frame closes a share of the gap equal to deltaTime: from 0 toward 0.25, a 0.02 s
        // frame adds 0.005. The bar therefore trails workRatio and eases in.
        shown = engine::Mathf::Lerp(shown, workRatio, engine::Time::deltaTime());
        if (LevelBar* bar = SceneSingleton::Require<LevelBar>("LeverPhysic::PercentageLevelBar"))
            bar->StageValueChange(ProgressOrder(), shown);
        co_await engine::NextFrame{};
    }
}
