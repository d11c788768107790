#include "content/levels/HammerStage.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/car/DentedLook.h"
#include "content/levels/FallClear.h"
#include "content/levels/HammerTool.h"
#include "content/levels/LevelCar.h"
#include "content/levels/StageCompanion.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "mechanics/HammerPhysicV3.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr float kDrive = 0.012f;  // metres down per counted strike
constexpr float kTilt = 1.5f;     // degrees per counted strike on a two-sided part
constexpr int kMoveAreaLayer = 9;
constexpr int kToolLayer = 14;

// A flat, invisible board the hammer slides over, facing the camera once the stage starts.
GameObject* MoveArea(engine::Transform* board) {
    GameObject* area = GameObject::Create("Hammer Move Area", board);
    area->SetLayer(kMoveAreaLayer);
    area->AddComponent<engine::BoxCollider>()->size = {8, 8, 0.02f};
    return area;
}

// The arrow over the half that still needs blows, once the other half has had its share.
GameObject* Marker(engine::Transform* board) {
    GameObject* marker = GameObject::Create("Strike Here", board);
    auto material = std::make_shared<engine::Material>();
    material->color = engine::Color(1, 0.84f, 0.15f, 1);
    material->emission = engine::Color(0.6f, 0.45f, 0.05f, 1);
    marker->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cube();
    marker->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    marker->transform().SetLocalScale(Vector3(0.07f));
    marker->transform().SetLocalEulerAngles({45, 0, 45});
    marker->SetActive(false);
    return marker;
}

// Slow off the mark and fast at the end for the blow; an easy start back.
float Blow(float fraction) {
    return 0.4f + 1.2f * std::fmin(fraction, 1.0f);
}
float Back(float fraction) {
    return 1.4f - 0.8f * std::fmin(fraction, 1.0f);
}

}  // namespace

void HammerStage::Build(StageKit& kit, StageFields& fields) {
    const std::string name = fields.Text("part");
    GameObject* part = kit.Object(fields, "part", StageKit::Names::Wreck);
    const int strikes = static_cast<int>(fields.Number("strikes", kStrikes));
    const int sides = static_cast<int>(fields.Number("sides", 2));
    if (sides != 1 && sides != 2) fields.Fail("sides", "is 1 (one-sided part) or 2 (two halves)");
    if (strikes < 1) fields.Fail("strikes", "must be at least 1");
    // Each half counts only half the blows: an odd count could never finish.
    if (sides == 2 && strikes % 2 != 0) fields.Fail("strikes", "must be even on a two-sided part");
    if (name == LevelCar::kWholeCar) fields.Fail("part", "names the whole car, which no hammer knocks off");
    if (!fields.Has("camera")) fields.Fail("a hammer stage needs a \"camera\" that frames its part");
    if (!kit.OnShow(name)) fields.Fail("part", "names \"" + name + "\", which is not on the car by then");
    if (kit.standSpinning()) fields.Fail("nobody can hammer a part while the stand spins");
    kit.SetShown(name, false);
    if (kit.checking()) return;

    engine::Transform* car = &kit.car().wreck()->transform();
    Vector3 inward = part->transform().InverseTransformDirection(car->TransformPoint(Vector3(0, 0.5f, 0)) -
                                                                 part->transform().position());
    DentedLook::Apply(*part, inward, static_cast<unsigned>(std::hash<std::string>{}(name)));
    FallClear::Around(kit.car(), {part});

    // The stage object is the hammer's holder and follows the finger; the board it slides over,
    // the guides and the camera point stay put on a companion beside it.
    GameObject* holder = kit.stage();
    GameObject* board = GameObject::Create(holder->name + " Board", holder->transform().parent());
    board->SetActive(false);
    holder->AddComponent<StageCompanion>()->companion = board;
    engine::Transform* still = &board->transform();
    auto* hammer = holder->AddComponent<HammerPhysicV3>();
    hammer->hitYapilcakObje = &part->transform();
    hammer->hammerType = sides == 2 ? HammerType::TwoSide : HammerType::OneSide;
    hammer->hitCount = strikes;
    hammer->hitPower = kDrive;
    hammer->hitRotStep = kTilt;
    hammer->sphereCastRadius = kAimRadius;
    hammer->hitPositinOffset = kStrikeDepth;
    hammer->fingerOffset = kFingerOffset;
    hammer->positionOffset = {0, 0.05f, 0};
    hammer->hitObjLayer =
        engine::LayerMask::kDefaultRaycastLayers & ~(1 << kMoveAreaLayer) & ~(1 << kToolLayer);
    hammer->pivotHitAngles = Vector3(0);
    hammer->hitCurve = Blow;
    hammer->hitBackCurve = Back;
    hammer->arrowGuideOffset = {0.25f, 0.18f};
    hammer->hammerLevelDatas = HammerTool::Build(&holder->transform());
    hammer->hammerMoveArea = &MoveArea(still)->transform();
    hammer->right = &GameObject::Create("Right Guide", still)->transform();
    hammer->left = &GameObject::Create("Left Guide", still)->transform();
    hammer->okObject = &Marker(still)->transform();
    // The stage's camera pose is made once the factory has run; the holder must not carry it off.
    kit.AtEnd([hammer, holder, still] {
        engine::Transform* camPos = holder->transform().Find("CamPos");
        if (camPos) camPos->SetParent(still, true);
        hammer->camPos = camPos;
    });
}

}  // namespace content
