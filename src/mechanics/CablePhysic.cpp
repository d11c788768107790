/*
 * Runs a drag-and-match puzzle from pointer input: Update sends a press to Select, a hold or move
 * to Drag and a release to Drop. Each of them casts a camera ray against a layer mask to find a
 * head, the drag surface or a socket. Matching compares the pinNo of head and socket, and the
 * result is kept in the head's pinStatus. SmokeCheck and CompletionCheck read those statuses over
 * cablePins, so a status has to be written before either is called. Once completing_ is set, input
 * and smoke changes stop and a delayed coroutine moves the stage on.
 */
#include "mechanics/CablePhysic.h"

#include <algorithm>
#include <utility>

#include "core/SceneSingleton.h"
#include "level/StageManager.h"
#include "mechanics/CablePin.h"
#include "mechanics/VelkPointer.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void CablePhysic::Start() {
    Shuffle();
    mainCam = engine::Camera::main();
    // Shuffle has already put a CablePin on each socket, so the battery must lie outside this
    // object's children: a socket's pin collected here would stay NotTouched and block completion.
    cablePins = gameObject()->GetComponentsInChildren<CablePin>(true);
}

// Each spare spot takes a head's place, the spots are dealt out in random order, and head k goes
// to the k-th; every socket gets its number.
void CablePhysic::Shuffle() {
    const size_t spots = std::min(randomPos.size(), caplePinTouchables.size());
    // The heads' places are copied before any head moves; later, the spots would pick up places
    // already dealt out. Spots beyond the number of heads keep their own position.
    for (size_t i = 0; i < spots; ++i)
        randomPos[i]->SetPosition(caplePinTouchables[i]->transform().position());
    std::vector<std::pair<float, Transform*>> keyed;
    for (Transform* spot : randomPos) keyed.emplace_back(engine::Random::value(), spot);
    // Sorting by random key is the shuffle: keys 0.7, 0.2, 0.5 for spots a, b, c give b, c, a.
    // Only the keys are compared, so equal ones keep their list order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) randomPos[i] = keyed[i].second;
    if (!Battery) return;
    // The battery's child count sets how many heads are dealt out; a head with no socket of the
    // same index stays where it is.
    const int sockets = Battery->transform().childCount();
    for (int k = 0; k < sockets; ++k) {
        if (k < static_cast<int>(caplePinTouchables.size()) && k < static_cast<int>(randomPos.size()))
            caplePinTouchables[k]->transform().SetPosition(randomPos[k]->position());
        if (Engine && k < static_cast<int>(engineCables.size()) && k < Engine->transform().childCount())
            engineCables[k]->SetPosition(Engine->transform().GetChild(k)->position());
        engine::GameObject* socket = Battery->transform().GetChild(k)->gameObject();
        auto* pin = socket->AddComponent<CablePin>();
        // Numbers follow the child order: child 0 becomes pin 1 and matches the head whose pinNo
        // is 1. Reordering the battery's children changes the solution.
        pin->pinNo = k + 1;
        cables.push_back(pin);
        socket->SetLayer(kSocketLayer);
    }
}

void CablePhysic::Update() {
    if (completing_ || engine::Input::IsPointerOverUI()) return;
    // Picking uses the bare finger position, while dragging and dropping add deltaFinger: with the
    // default, a finger at (300, 400) acts at (300, 450).
    const Vector2 finger = VelkPointer::PointerPosition();
    if (VelkPointer::IsPointerDown())
        Select(finger);
    else if (VelkPointer::IsPointerUp())
        Drop(finger + deltaFinger);
    else if (VelkPointer::IsPointerMoved() || VelkPointer::IsPointerHeld())
        Drag(finger + deltaFinger);
}

bool CablePhysic::Cast(Vector2 screen, int mask, engine::RaycastHit& hit) const {
    if (!mainCam) return false;
    engine::Ray ray = mainCam->ScreenPointToRay(Vector3(screen, 0));
    return engine::Physics::Raycast(ray, hit, kRayLength, mask);
}

CablePin* CablePhysic::SocketUnder(Vector2 screen) const {
    engine::RaycastHit hit;
    if (!Cast(screen, socketLayer, hit) || !hit.collider) return nullptr;
    return hit.collider->gameObject()->GetComponent<CablePin>();
}

// The visible part of a head: its first child carries the look and the held layer.
Transform* CablePhysic::Look(Transform& head) {
    return head.childCount() > 0 ? head.GetChild(0) : &head;
}

// A head lifted over a socket must leave the socket's area before it can be dropped again.
void CablePhysic::CheckDrop(Vector2 screen) {
    if (SocketUnder(screen)) {
        // The status is reset as soon as the head is lifted, so it no longer counts as pinned
        // while it is carried.
        if (auto* pin = selectedCable->gameObject()->GetComponent<CablePin>())
            pin->pinStatus = CablePinStatus::NotTouched;
        cannotSit = true;
    } else {
        cannotSit = false;
    }
}

void CablePhysic::Select(Vector2 screen) {
    engine::RaycastHit hit;
    if (!Cast(screen, cableLayer, hit) || !hit.collider) return;
    selectedCable = &hit.collider->transform();
    Look(*selectedCable)->gameObject()->SetLayer(kHeldLayer);
    LastPosOfSelectedCable = selectedCable->position();
    // CheckDrop dereferences selectedCable without a test, so the selection must be set first.
    CheckDrop(screen);
}

bool CablePhysic::InView(const Transform& t) const {
    if (!mainCam) return true;
    Vector3 v = mainCam->WorldToViewportPoint(t.position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= mainCam->nearClipPlane &&
           v.z <= mainCam->farClipPlane;
}

void CablePhysic::Drag(Vector2 screen) {
    if (!selectedCable) return;
    engine::RaycastHit hit;
    if (Cast(screen, cableMoveLayer, hit)) {
        // The head is moved first and tested afterwards, because the look is normally its child
        // and has to be at the new place for InView to judge it. A look out of view puts the head
        // back.
        LastPosOfSelectedCable = selectedCable->position();
        selectedCable->SetPosition(hit.point);
        if (!InView(*Look(*selectedCable))) selectedCable->SetPosition(LastPosOfSelectedCable);
        // Tested again only until the head has left the socket it was lifted from; after that,
        // passing over a socket no longer resets its status.
        if (cannotSit) CheckDrop(screen);
    }
    const auto* pin = selectedCable->gameObject()->GetComponent<CablePin>();
    auto* look = Look(*selectedCable)->gameObject()->GetComponent<engine::MeshRenderer>();
    // Numbers below 1 are refused because pinNo - 1 would wrap to a huge unsigned index. Pin 3
    // uses entry 2 of either material list.
    if (!pin || !look || pin->pinNo < 1) return;
    const size_t index = static_cast<size_t>(pin->pinNo - 1);
    const CablePin* socket = SocketUnder(screen);
    const auto& mats = socket && socket->pinNo == pin->pinNo ? pointMats : pointMatsTrans;
    if (index < mats.size()) look->sharedMaterial = mats[index];
}

void CablePhysic::Drop(Vector2 screen) {
    if (cannotSit || !selectedCable) return;
    auto* pin = selectedCable->gameObject()->GetComponent<CablePin>();
    if (CablePin* socket = SocketUnder(screen)) {
        Look(*selectedCable)->gameObject()->SetLayer(0);
        selectedCable->SetPosition(socket->transform().position());
        if (boltPS) {
            boltPS->transform().SetPosition(socket->transform().position());
            boltPS->Play();
        }
        const bool right = pin && pin->pinNo == socket->pinNo;
        if (pin) pin->pinStatus = right ? CablePinStatus::PinnedCorrect : CablePinStatus::PinnedWrong;
        // CompletionCheck needs the status set just above, and it runs before UnSelectCable so
        // that the SmokeCheck in there already sees completing_.
        if (right) CompletionCheck();
        UnSelectCable("no");
        if (boltPS) boltPS->Stop();
    } else {
        if (pin) pin->pinStatus = CablePinStatus::NotTouched;
        Look(*selectedCable)->gameObject()->SetLayer(0);
        // A wrong head taken off its socket leaves the battery sound.
        SmokeCheck();
    }
    selectedCable = nullptr;
}

void CablePhysic::UnSelectCable(const std::string& mesaj) {
    if (!selectedCable) return;
    // Only "yes" marks the head as held; with other text, such as the "no" from Drop, the status
    // just written survives.
    if (mesaj == "yes")
        if (auto* pin = selectedCable->gameObject()->GetComponent<CablePin>())
            pin->pinStatus = CablePinStatus::OnAir;
    selectedCable = nullptr;
    SmokeCheck();
}

void CablePhysic::SmokeCheck() {
    if (!smokePs || completing_) return;
    // No heads means no smoke. Of four heads, three right and one wrong smoke; three pinned and
    // one loose do not, even if a pinned one is wrong.
    bool allPinned = !cablePins.empty(), anyWrong = false;
    for (const CablePin* pin : cablePins) {
        allPinned = allPinned && pin->pinned();
        anyWrong = anyWrong || pin->pinStatus == CablePinStatus::PinnedWrong;
    }
    if (allPinned && anyWrong) {
        if (Battery) smokePs->transform().SetPosition(Battery->transform().position());
        smokePs->Play();
    } else {
        smokePs->Stop();
    }
}

void CablePhysic::CompletionCheck() {
    if (cablePins.empty() || completing_) return;
    for (const CablePin* pin : cablePins)
        if (pin->pinStatus != CablePinStatus::PinnedCorrect) return;
    // Set before the pins are destroyed below: it keeps SmokeCheck, which Drop reaches right after
    // this call, from walking pointers to them, and it lets the ending start only once.
    completing_ = true;
    if (smokePs) smokePs->Stop();
    // The ropes stay on the car once the stage is switched off, and so do the heads they end in.
    if (ropes) ropes->SetParent(ropesKeeper, true);
    // Index k pairs a socket's pin with the head of the same position in the list. Parent and
    // layer are changed first, since the object is reached through the pin being destroyed.
    for (size_t k = 0; k < cables.size(); ++k) {
        if (k < caplePinTouchables.size()) {
            caplePinTouchables[k]->transform().SetParent(ropesKeeper, true);
            caplePinTouchables[k]->gameObject()->SetLayer(0);
            engine::GameObject::Destroy(caplePinTouchables[k]);
        }
        cables[k]->gameObject()->SetLayer(0);
        engine::GameObject::Destroy(cables[k]);
    }
    StartCoroutine(EndAfterDelay());
}

engine::Routine CablePhysic::EndAfterDelay() {
    co_await engine::Seconds{kEndDelay};
    if (StageManager* runner = SceneSingleton::Require<StageManager>("CablePhysic::EndAfterDelay"))
        runner->NextStage(false);
}
