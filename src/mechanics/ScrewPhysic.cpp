#include "mechanics/ScrewPhysic.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/ObjectPlacement.h"
#include "mechanics/Stand.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kScrewSpeed = 0.3f;    // units per second along the axis
constexpr float kGlideSeconds = 1.5f;  // the screwdriver covers a unit in this long
constexpr float kFlySpeed = 3;
constexpr float kFlyAfter = 0.5f;
constexpr float kRemovalEnd = 1;
constexpr float kFittingEnd = 0.3f;
constexpr float kHapticPeriod = 0.4f;
constexpr float kEffectRate = 10;

AudioManager* Audio() {
    return SceneSingleton::Require<AudioManager>("ScrewPhysic");
}

HapticManager* Haptics(const char* caller) {
    return SceneSingleton::Require<HapticManager>(caller);
}

void SetHaptics(HapticType type) {
    if (HapticManager* haptics = Haptics("ScrewPhysic::SetHaptics")) haptics->hapticType = type;
}

// Under the wheel's pivot the screw is driven in the pivot's frame, so it stays on the turning wheel.
Vector3 DrivenPosition(const Transform& screw, bool wheelForm) {
    return wheelForm ? screw.localPosition() : screw.position();
}

void SetDrivenPosition(Transform& screw, bool wheelForm, const Vector3& position) {
    if (wheelForm)
        screw.SetLocalPosition(position);
    else
        screw.SetPosition(position);
}

Vector3 DrivenAxis(const Transform& screw, bool wheelForm) {
    const Transform* frame = screw.parent();
    if (!wheelForm || !frame) return screw.forward();
    return frame->InverseTransformDirection(screw.forward());
}

}  // namespace

void ScrewPhysic::SetLevel(int _level) {
    selectedScrewLevelData = ToolLevel::Select(screwLevelDatas, _level);
}

Transform* ScrewPhysic::StandTransform() const {
    if (carStand) return carStand;
    Stand* stand = SceneSingleton::Require<Stand>("ScrewPhysic::StandTransform");
    return stand ? &stand->transform() : nullptr;
}

void ScrewPhysic::PrepareAtLevelStart() {
    Transform* stand = StandTransform();
    for (Transform* screw : Screws) {
        if (!screw) continue;
        if (stand) screw->SetParent(stand, true);
        if (!take) screw->gameObject()->SetActive(false);
    }
}

void ScrewPhysic::Start() {
    mainCamera = engine::Camera::main();
    CollectRun();
    if (HapticManager* haptics = Haptics("ScrewPhysic::Start")) {
        haptics->hapticType = HapticType::increasing;
        haptics->NextDetection = kHapticPeriod;
        haptics->Timer = engine::Time::deltaTime();
    }
    fx_ScrewEffect = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    speed = take ? -kTravel : kTravel;
    if (!take)
        for (Transform* screw : Screws) screw->gameObject()->SetActive(true);
    if (Screws.empty()) {
        StartCoroutine(Finish(wheelEffect != 0));
        return;
    }
    if (wheelEffect == 0) {
        StartCoroutine(DriveScrew(false));
        transform().SetPosition(Screws[currentObjectID]->position());
        return;
    }
    StartWheelForm();
}

// Earlier members of the run have finished and hold their counts: this one takes them over. A
// stage listed in no run counts as a run of its own, so its bar still moves.
void ScrewPhysic::CollectRun() {
    if (screwFiziks.empty()) {
        totalVida = static_cast<float>(ScrewCount());
        return;
    }
    for (ScrewPhysic* member : screwFiziks) {
        if (!member) continue;
        totalVida += static_cast<float>(member->ScrewCount());
        if (member == this) continue;
        currentVida += member->currentVida;
        member->currentVida = 0;
    }
}

// The wheel the stage before put on, when that stage put parts on; otherwise the scene's own.
GameObject* ScrewPhysic::WheelPutByPreviousStage() const {
    const Transform* parent = transform().parent();
    if (!parent) return nullptr;
    const auto& siblings = parent->children();
    auto self = std::find(siblings.begin(), siblings.end(), &transform());
    if (self == siblings.end() || self - siblings.begin() < 2) return nullptr;
    const GameObject& before = *(*(self - 1))->gameObject();
    const ObjectPlacement* placement = before.GetComponent<ObjectPlacement>();
    if (!placement) placement = before.GetComponentInChildren<ObjectPlacement>(true);
    if (!placement || placement->PutCarParts.empty()) return nullptr;
    return placement->PutCarParts[0];
}

void ScrewPhysic::StartWheelForm() {
    if (GameObject* wheel = WheelPutByPreviousStage()) targetObj = wheel;
    if (targetObj) {
        GameObject* pivot = GameObject::Create("pivotWheel");
        // Its z is the axle the nuts are driven along, so turning about it turns the wheel.
        pivot->transform().SetPositionAndRotation(targetObj->transform().position(),
                                                  engine::Quat::LookRotation(Screws[0]->forward()));
        pivot->transform().SetParent(StandTransform(), true);
        targetObj->transform().SetParent(&pivot->transform(), true);
        targetObj = pivot;
        for (Transform* screw : Screws) screw->SetParent(&pivot->transform(), true);
    }
    transform().SetPosition(Screws[currentObjectID]->position());
    StartCoroutine(DriveScrew(true));
}

bool ScrewPhysic::FingerWorking() const {
    return engine::Input::GetMouseButton(0) && !engine::Input::IsPointerOverUI();
}

void ScrewPhysic::SetEmission(float rate) {
    if (fx_ScrewEffect) fx_ScrewEffect->emission.rateOverTime = rate;
}

float ScrewPhysic::RunProgress(float shareOfCurrent) const {
    if (totalVida <= 0) return 0;
    return (currentVida + shareOfCurrent) / totalVida;
}

// Only a member that owns a segment has one to fill.
void ScrewPhysic::ReportProgress(float value) const {
    const ScrewPhysic* owner = progressliScrew ? progressliScrew : this;
    if (!owner->StageProgress()) return;
    if (LevelBar* bar = SceneSingleton::Require<LevelBar>("ScrewPhysic::ReportProgress"))
        bar->StageValueChange(owner->ProgressOrder(), value);
}

// Only fitting is heard while a wheel's nut turns.
void ScrewPhysic::PlayTurning(bool wheelForm) const {
    if (!Audio()) return;
    if (!take)
        Audio()->ScrewAudio();
    else if (!wheelForm)
        Audio()->ScrewOut();
}

// The wheel turns one way for the first two nuts and back for the rest.
void ScrewPhysic::TurnWheel() {
    if (targetObj)
        targetObj->transform().Rotate(Vector3(0, 0, currentObjectID < 2 ? wheelEffect : -wheelEffect));
}

// Drives the current screw its travel while the finger is held; the wheel form measures it under
// the wheel's pivot, which turns as it goes.
engine::Routine ScrewPhysic::DriveScrew(bool wheelForm) {
    SetHaptics(HapticType::increasing);
    Transform& screw = *Screws[currentObjectID];
    const Vector3 start = DrivenPosition(screw, wheelForm);
    const Vector3 target = start + DrivenAxis(screw, wheelForm) * speed;
    const float whole = glm::length(target - start);
    transform().SetRotation(screw.rotation());
    while (!engine::Vec3::Approximately(DrivenPosition(screw, wheelForm), target)) {
        if (!FingerWorking()) {
            if (Audio()) Audio()->ScrewPause();
            SetEmission(0);
        } else {
            PlayTurning(wheelForm);
            SetDrivenPosition(screw, wheelForm,
                              engine::Vec3::MoveTowards(DrivenPosition(screw, wheelForm), target,
                                                        kScrewSpeed * engine::Time::deltaTime()));
            screw.RotateAround(screw.position(), screw.forward(), kTurnPerFrame);
            if (wheelForm) TurnWheel();
            ReportProgress(RunProgress(glm::length(DrivenPosition(screw, wheelForm) - start) / whole));
            SetEmission(kEffectRate);
        }
        transform().SetPosition(screw.position());
        co_await engine::NextFrame{};
    }
    SetDrivenPosition(screw, wheelForm, target);
    SetEmission(0);
    if (take)
        if (auto* body = screw.gameObject()->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (Audio()) Audio()->ScrewStop();
    ++currentObjectID;
    ++currentVida;
    ReportProgress(RunProgress(0));
    if (finished()) {
        StartCoroutine(Finish(wheelForm));
        co_return;
    }
    co_await GlideToNext(wheelForm);
}

engine::Routine ScrewPhysic::GlideToNext(bool wheelForm) {
    SetHaptics(HapticType::off);
    const Transform& next = *Screws[currentObjectID];
    while (!engine::Vec3::Approximately(transform().position(), next.position())) {
        transform().SetPosition(engine::Vec3::MoveTowards(transform().position(), next.position(),
                                                          engine::Time::deltaTime() / kGlideSeconds));
        co_await engine::NextFrame{};
    }
    if (HapticManager* haptics = Haptics("ScrewPhysic::GlideToNext")) haptics->NextDetection = kHapticPeriod;
    StartCoroutine(DriveScrew(wheelForm));
}

// Removal sends the screws off at the camera and clears them away; fitted screws stay where they
// went in, so fitting neither flies nor destroys them.
engine::Routine ScrewPhysic::Finish(bool wheelForm) {
    if (take) {
        for (Transform* screw : Screws) flights_.push_back(StartCoroutine(DestroyScrew(screw)));
        co_await engine::Seconds{kRemovalEnd};
        for (engine::RoutineHandle& flight : flights_) StopCoroutine(flight);
        flights_.clear();
        // The entries stay, emptied, so the run's later members still count this stage's screws.
        for (Transform*& screw : Screws) {
            GameObject::Destroy(screw->gameObject());
            screw = nullptr;
        }
    } else {
        co_await engine::Seconds{kFittingEnd};
    }
    if (!wheelForm && Audio()) Audio()->ScrewStop();
    if (StageManager* runner = SceneSingleton::Require<StageManager>("ScrewPhysic::Finish")) {
        runner->stageName = "Screw";
        runner->NextStage(false);
    }
}

engine::Routine ScrewPhysic::DestroyScrew(Transform* screw) {
    co_await engine::Seconds{kFlyAfter};
    while (true) {
        if (mainCamera)
            screw->SetPosition(engine::Vec3::MoveTowards(screw->position(),
                                                         mainCamera->transform().position(),
                                                         kFlySpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
}
