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
        StartCoroutine(Game());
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
    StartCoroutine(GameWheelEffect());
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

engine::Routine ScrewPhysic::Game() {
    SetHaptics(HapticType::increasing);
    Transform& screw = *Screws[currentObjectID];
    const Vector3 start = screw.position();
    const Vector3 target = start + screw.forward() * speed;
    const float whole = glm::length(target - start);
    transform().SetRotation(screw.rotation());
    while (!engine::Vec3::Approximately(screw.position(), target)) {
        if (!FingerWorking()) {
            if (Audio()) Audio()->ScrewPause();
            SetEmission(0);
        } else {
            if (Audio()) take ? Audio()->ScrewOut() : Audio()->ScrewAudio();
            screw.SetPosition(
                engine::Vec3::MoveTowards(screw.position(), target, kScrewSpeed * engine::Time::deltaTime()));
            screw.RotateAround(screw.position(), screw.forward(), kTurnPerFrame);
            ReportProgress(RunProgress(glm::length(screw.position() - start) / whole));
            SetEmission(kEffectRate);
        }
        transform().SetPosition(screw.position());
        co_await engine::NextFrame{};
    }
    screw.SetPosition(target);
    SetEmission(0);
    if (take)
        if (auto* body = screw.gameObject()->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (Audio()) Audio()->ScrewStop();
    ++currentObjectID;
    ++currentVida;
    ReportProgress(RunProgress(0));
    if (finished()) {
        StartCoroutine(Finish(false));
        co_return;
    }
    co_await GlideToNext(false);
}

// As Game, measured under the wheel's pivot, which turns one way for the first two nuts and back
// for the rest; only fitting is heard while the nut turns.
engine::Routine ScrewPhysic::GameWheelEffect() {
    SetHaptics(HapticType::increasing);
    Transform& screw = *Screws[currentObjectID];
    const Transform* frame = screw.parent();
    const Vector3 axis = frame ? frame->InverseTransformDirection(screw.forward()) : screw.forward();
    const Vector3 start = screw.localPosition();
    const Vector3 target = start + axis * speed;
    const float whole = glm::length(target - start);
    transform().SetRotation(screw.rotation());
    while (!engine::Vec3::Approximately(screw.localPosition(), target)) {
        if (!FingerWorking()) {
            if (Audio()) Audio()->ScrewPause();
            SetEmission(0);
        } else {
            if (Audio() && !take) Audio()->ScrewAudio();
            screw.SetLocalPosition(engine::Vec3::MoveTowards(screw.localPosition(), target,
                                                             kScrewSpeed * engine::Time::deltaTime()));
            screw.RotateAround(screw.position(), screw.forward(), kTurnPerFrame);
            if (targetObj)
                targetObj->transform().Rotate(
                    Vector3(0, 0, currentObjectID < 2 ? wheelEffect : -wheelEffect));
            ReportProgress(RunProgress(glm::length(screw.localPosition() - start) / whole));
            SetEmission(kEffectRate);
        }
        transform().SetPosition(screw.position());
        co_await engine::NextFrame{};
    }
    screw.SetLocalPosition(target);
    SetEmission(0);
    if (take)
        if (auto* body = screw.gameObject()->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (Audio()) Audio()->ScrewStop();
    ++currentObjectID;
    ++currentVida;
    ReportProgress(RunProgress(0));
    if (finished()) {
        StartCoroutine(Finish(true));
        co_return;
    }
    co_await GlideToNext(true);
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
    StartCoroutine(wheelForm ? GameWheelEffect() : Game());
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
