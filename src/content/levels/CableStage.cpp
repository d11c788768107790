/*
 * Checks the stage's settings, then sets an engine bay where the hood was and hands its battery,
 * engine and effects to one CablePhysic. For each cable it makes a plug with a collider, a fixed
 * end and a rope between the two, and adds them to CablePhysic's matching lists. The bay hangs on
 * the car's mount and so goes with the car, while the plugs, ropes and sliding surface hang under
 * the stage object.
 */
#include "content/levels/CableStage.h"

#include <string>

#include "content/car/EngineBay.h"
#include "content/levels/HiddenUnderCover.h"
#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/CablePhysic.h"
#include "mechanics/CablePin.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rope.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace content {
namespace {

// Names the old hood as it stands; with LevelCar::kNewPrefix in front it names the restored one.
constexpr const char* kHood = "Hood";

// A plug the finger picks up: the collider on the head, the look on its first child.
CablePin* Head(Transform* parent, int number, const Vector3& at) {
    GameObject* head = GameObject::Create("Cable Head " + std::to_string(number), parent);
    head->SetLayer(EngineBay::kHeadLayer);
    head->transform().SetPosition(at);
    head->AddComponent<engine::BoxCollider>()->size = {0.13f, 0.08f, 0.13f};
    auto* pin = head->AddComponent<CablePin>();
    pin->pinNo = number;
    // The scaling sits on this child, so the head's own scale, and with it the collider's size,
    // stays as given.
    GameObject* plug = GameObject::Create("Plug", &head->transform());
    plug->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cylinder(16);
    plug->AddComponent<engine::MeshRenderer>()->sharedMaterial = EngineBay::Solid(number);
    plug->transform().SetLocalPosition({0, 0.025f, 0});
    plug->transform().SetLocalScale({0.075f, 0.04f, 0.075f});
    return pin;
}

void AddRope(Transform* ropes, Transform* fixedEnd, Transform* head, int number, float floor) {
    GameObject* object = GameObject::Create("Rope " + std::to_string(number), ropes);
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.03f;
    line->startColor = line->endColor = EngineBay::CableColour(number);
    auto* rope = object->AddComponent<engine::Rope>();
    rope->start = fixedEnd;
    rope->end = head;
    rope->hasFloor = true;  // the cables lie over the bay instead of hanging through the car
    rope->floorHeight = floor;
}

}  // namespace

void CableStage::Build(StageKit& kit, StageFields& fields) {
    // The cast drops the fraction before the range test: 5.9 becomes 5 and passes, 1.9 becomes 1
    // and fails.
    const int count = static_cast<int>(fields.Number("cables", 3));
    if (count < 2 || count > 5) fields.Fail("cables", "must be 2 to 5");
    if (kit.OnShow(kHood)) fields.Fail("the engine bay lies under the hood: take the \"Hood\" off first");
    if (kit.standSpinning()) fields.Fail("nobody can plug cables in while the stand spins");
    // The tests come before this return, so a checking pass reports bad settings without creating
    // any object.
    if (kit.checking()) return;

    // Under where the hood was, riding on the car's mount with the car.
    GameObject* hood = kit.car().Find(kHood);
    Transform& mount = kit.car().mount()->transform();
    engine::Bounds bounds = LevelCar::ShownBounds(*hood);
    // The bay's sockets stand just above the hood's top, where the finger can reach them.
    Vector3 top = mount.InverseTransformPoint(bounds.center + Vector3(0, bounds.extents.y, 0));
    // Going down by the scaled socket height less 0.06 leaves the sockets 0.06 above the hood's
    // top, in the mount's units. With a scaled height of 0.30 the centre would lie 0.24 below the
    // top.
    Vector3 centre = top - Vector3(0, EngineBay::kSocketHeight * EngineBay::kScale - 0.06f, 0);
    EngineBay::Parts bay = EngineBay::Build(&mount, centre, count);
    // The heads slide on it only while this stage runs.
    bay.surface->transform().SetParent(&kit.stage()->transform(), true);
    // The watcher gets an object of its own on the mount, outside both the bay it is told to hide
    // and the stage object.
    auto* watch = GameObject::Create("Engine Bay Cover", &mount)->AddComponent<HiddenUnderCover>();
    watch->cover = kit.car().Find(LevelCar::kNewPrefix + std::string(kHood));
    watch->hidden = bay.root;

    auto* cable = kit.stage()->AddComponent<CablePhysic>();
    cable->Battery = bay.battery;
    cable->Engine = bay.engine;
    // Layers are numbers but masks are bits, hence the shift: layer 8 would give 256.
    cable->cableLayer = 1 << EngineBay::kHeadLayer;
    cable->cableMoveLayer = 1 << EngineBay::kSurfaceLayer;
    cable->boltPS = bay.spark;
    cable->smokePs = bay.smoke;
    GameObject* ropes = GameObject::Create("Ropes", &kit.stage()->transform());
    cable->ropes = &ropes->transform();
    cable->ropesKeeper = &bay.root->transform();
    // Entry k of each list belongs to cable k + 1, so every list must get exactly one entry per
    // pass.
    for (int k = 0; k < count; ++k) {
        // Where the bay will be when the stage runs, however the stand has turned by then.
        Vector3 spot =
            kit.CarPointToWorld(kit.WorldPointToCar(bay.root->transform().TransformPoint(bay.headSpots[k])));
        CablePin* head = Head(&kit.stage()->transform(), k + 1, spot);
        cable->caplePinTouchables.push_back(head);
        cable->randomPos.push_back(
            &GameObject::Create("Spot " + std::to_string(k + 1), &kit.stage()->transform())->transform());
        Transform* fixedEnd =
            &GameObject::Create("Cable End " + std::to_string(k + 1), &ropes->transform())->transform();
        cable->engineCables.push_back(fixedEnd);
        cable->pointMats.push_back(EngineBay::Solid(k + 1));
        cable->pointMatsTrans.push_back(EngineBay::SeeThrough(k + 1));
        // The rope's floor lies 0.01 under the plug's starting height: a plug at 1.20 gives a
        // floor at 1.19.
        AddRope(&ropes->transform(), fixedEnd, &head->transform(), k + 1, spot.y - 0.01f);
    }
}

}  // namespace content
