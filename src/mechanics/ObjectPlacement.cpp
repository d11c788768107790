/*
 * Takes old parts away and slides new ones in, with one coroutine running for each part. Start
 * prepares physics, records where the parts rest and move to, and launches the first phase; the
 * Take and Put routines add to Counter as they finish. Update watches Counter, starts the put
 * phase after the takes when both are wanted, and asks for the next stage once the total is
 * reached. Physics must be added before positions are recorded, because AddPhysics replaces the
 * entries of TakeCarParts with pivots.
 */
#include "mechanics/ObjectPlacement.h"

#include <string>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

using engine::GameObject;
using engine::Quat;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kRunSpeed = 5;
constexpr int kTakeWobbles = 5;
constexpr int kPutWobbles = 3;
constexpr float kWobbleDegrees = 8;
constexpr float kWobbleStep = 2;  // degrees per frame
constexpr float kWobblePause = 0.1f;
constexpr float kPhysicsSettle = 1;
constexpr float kBeforeCarry = 0.5f;

bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return Quat::Angle(a, b) == 0;
}

// A yaw of up to 8 degrees either way, with pitch and roll at zero. Going from -8 to 8 at 2
// degrees a frame takes 8 frames.
Quaternion RandomWobble() {
    return Quat::Euler(0, kWobbleDegrees * engine::Random::Range(-1.0f, 1.0f), 0);
}

void HeavyPulse() {
    engine::Services::Haptics().Pulse(engine::HapticPulse::HeavyImpact);
}

void WheelOn() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("ObjectPlacement::WheelOn"))
        audio->WheelOn();
}

void WheelOff() {
    if (AudioManager* audio = SceneSingleton::Require<AudioManager>("ObjectPlacement::WheelOff"))
        audio->WheelOff();
}

// The body whose drop ends the take shake: on the entry's first child (the part under its pivot).
engine::Rigidbody* FirstChildBody(const GameObject& entry) {
    // An entry without children gives null, and Take then shakes it without touching a body.
    const Transform& t = entry.transform();
    return t.childCount() > 0 ? t.GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void ObjectPlacement::PrepareAtLevelStart() {
    if (!put) return;
    for (GameObject* part : PutCarParts)
        if (part) part->SetActive(false);
}

void ObjectPlacement::Start() {
    speed = kRunSpeed;
    if (addPhysicsToTarget) AddPhysics();
    if (removePhysicFromTarget) RemovePhysics();
    // Must come before StartPutPhase, which moves the put parts away from the resting places read
    // here.
    RecordPositions();
    if (take) {
        for (int i = 0; i < static_cast<int>(TakeCarParts.size()); ++i) StartCoroutine(Take(i));
        // With put as well, the put phase waits in Update for every take to finish.
        if (!put) secondStage = true;
        return;
    }
    if (put) {
        StartPutPhase();
        secondStage = true;
    }
}

void ObjectPlacement::Update() {
    if (nextStage) return;
    if (!secondStage) {
        // Counter holds takes alone at this point. With 3 takes and 2 puts, the put phase starts
        // at 3 and the stage ends at 5; an empty take list passes on the first Update.
        if (!(take && put && Counter == static_cast<int>(TakeCarParts.size()))) return;
        StartPutPhase();
        secondStage = true;
    }
    if (Counter == PartCount()) {
        // Latched so that later frames do not request the next stage again.
        nextStage = true;
        if (StageManager* stages = SceneSingleton::Require<StageManager>("ObjectPlacement::Update"))
            stages->NextStage(false);
    }
}

int ObjectPlacement::PartCount() const {
    // Both lists count whichever phases are on, so a list whose phase is off must be empty for the
    // stage to end.
    return static_cast<int>(TakeCarParts.size() + PutCarParts.size());
}

// Each part hangs from a pivot at its own pose, so the shake turns it about its own place.
void ObjectPlacement::AddPhysics() {
    for (GameObject*& part : TakeCarParts) {
        // Created under the part to pick up its place, then detached so the part can become its
        // child.
        GameObject* pivot = GameObject::Create("pivot", &part->transform());
        pivot->transform().SetLocalPosition(Vector3(0));
        pivot->transform().SetParent(nullptr);
        part->transform().SetParent(&pivot->transform());
        if (!part->GetComponent<engine::Rigidbody>()) part->AddComponent<engine::Rigidbody>();
        if (!part->GetComponent<engine::MeshCollider>())
            part->AddComponent<engine::MeshCollider>()->convex = true;
        // The loop variable is a reference, so this puts the pivot in the list, and later steps
        // move the pivot with the part under it.
        part = pivot;
    }
}

void ObjectPlacement::RemovePhysics() {
    for (GameObject* entry : TakeCarParts) {
        if (auto* body = entry->GetComponent<engine::Rigidbody>()) GameObject::Destroy(body);
        if (auto* collider = entry->GetComponent<engine::MeshCollider>()) GameObject::Destroy(collider);
    }
}

void ObjectPlacement::RecordPositions() {
    for (GameObject* entry : TakeCarParts) {
        Vector3 p = entry->transform().position();
        // Entries are appended in list order, so index i matches the part. A part at (1, 0, 0)
        // with direction (0, 0, 5) ends at (1, 0, 5).
        takeEndPos.push_back(p + direction);
        takeStartPos.push_back(p);
    }
    for (GameObject* entry : PutCarParts) {
        Vector3 p = entry->transform().position();
        putEndPos.push_back(p + direction);
        putStartPos.push_back(p);
    }
}

void ObjectPlacement::StartPutPhase() {
    for (int b = 0; b < static_cast<int>(PutCarParts.size()); ++b) {
        // Moved before it is shown, so it does not appear at its resting place first.
        PutCarParts[b]->transform().SetPosition(putEndPos[b]);
        PutCarParts[b]->SetActive(true);
        StartCoroutine(Put(b));
    }
}

engine::Routine ObjectPlacement::Take(int i) {
    Transform& entry = TakeCarParts[i]->transform();
    if (shake) {
        WheelOn();
        engine::Rigidbody* body = FirstChildBody(*TakeCarParts[i]);
        // Kinematic during the shake, so physics does not pull against the scripted rotation;
        // released afterwards so the part can drop.
        if (body) body->isKinematic = true;
        for (int n = 0; n < kTakeWobbles; ++n) {
            // Towards world orientations, not about the part's resting one.
            Quaternion wobble = RandomWobble();
            while (!SameRotation(entry.rotation(), wobble)) {
                entry.SetRotation(Quat::RotateTowards(entry.rotation(), wobble, kWobbleStep));
                co_await engine::NextFrame{};
            }
            HeavyPulse();
            co_await engine::Seconds{kWobblePause};
        }
        if (body) body->isKinematic = false;
        WheelOff();
    }
    // Gives parts with added physics a second to fall before the carry starts.
    if (addPhysicsToTarget) co_await engine::Seconds{kPhysicsSettle};
    co_await engine::Seconds{kBeforeCarry};
    while (!engine::Vec3::Approximately(entry.position(), takeEndPos[i])) {
        entry.SetPosition(
            engine::Vec3::MoveTowards(entry.position(), takeEndPos[i], speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    for (GameObject* part : TakeCarParts) part->SetActive(false);
    ++Counter;
}

engine::Routine ObjectPlacement::Put(int b) {
    Transform& entry = PutCarParts[b]->transform();
    while (!engine::Vec3::Approximately(entry.position(), putStartPos[b])) {
        entry.SetPosition(
            engine::Vec3::MoveTowards(entry.position(), putStartPos[b], speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    if (putShake) {
        WheelOn();
        // The wobbles aim at local orientations near zero, not around this one, so it is saved
        // here and set back at the end.
        Quaternion resting = entry.localRotation();
        for (int n = 0; n < kPutWobbles; ++n) {
            Quaternion wobble = RandomWobble();
            while (!SameRotation(entry.localRotation(), wobble)) {
                entry.SetLocalRotation(Quat::RotateTowards(entry.localRotation(), wobble, kWobbleStep));
                co_await engine::NextFrame{};
            }
            HeavyPulse();
            co_await engine::Seconds{kWobblePause};
        }
        entry.SetLocalRotation(resting);
    }
    ++Counter;
}
