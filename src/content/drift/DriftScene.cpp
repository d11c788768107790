/*
 * Sets up the drift scene: the shared lot first, then either the scored drift run or the plain
 * ride, chosen by a remote setting. Both branches build a canvas with the stick, a camera and a
 * list of cars in which at most the picked one exists, and pass them to a manager. Managers are
 * created on inactive objects and switched on last, so that they start with their fields filled
 * in. The stick has to exist before the cars, because the car's controller takes it.
 */
#include "content/drift/DriftScene.h"
#include "content/hud/HudLook.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/drift/DriftCar.h"
#include "content/drift/DriftHud.h"
#include "content/drive/FreeDriveYard.h"
#include "content/garage/MarketCars.h"
#include "content/garage/OfferCars.h"
#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "core/PrefKeys.h"
#include "driving/CameraShake.h"
#include "driving/DriftCarController.h"
#include "driving/DriftManager.h"
#include "driving/DriveManager.h"
#include "driving/FreeDriveUIManager.h"
#include "driving/FreeFollowCam.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/CarCameraRig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "telemetry/ZembloManager.h"
#include "ui/StringSO.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

// At the near end of the apron, facing the ring of cones.
const Vector3 kStart{0, 0.05f, -42};

engine::Transform* CanvasRoot() {
    GameObject* canvas = HudLook::ScreenCanvas("Canvas");
    return &canvas->transform();
}

// A null parent puts the camera at the top level, as the ride needs; the drift run hangs it under
// its camera rig.
GameObject* Camera(GameObject* parent) {
    GameObject* cam = GameObject::Create("Main Camera", parent ? &parent->transform() : nullptr);
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->skyTopColor = {0.35f, 0.55f, 0.85f, 1};
    camera->skyHorizonColor = {0.78f, 0.86f, 0.95f, 1};
    return cam;
}

// The garage's six offer cars, then the marketplace's cars as 6 + their number; only the picked one
// is built.
std::vector<GameObject*> Cars(int picked, engine::Joystick* stick, bool drift) {
    // The list has a slot for every car, so the picked number stays a valid index; a number out of
    // range gives a list of nulls.
    std::vector<GameObject*> cars(OfferCars::kCount + MarketCars::kCount, nullptr);
    if (picked < 0 || picked >= static_cast<int>(cars.size())) return cars;
    const bool special = picked < OfferCars::kCount;
    // With six offer cars, pick 8 is marketplace car 2; for an offer car this is negative and goes
    // unused.
    const int market = picked - OfferCars::kCount;
    GameObject* lot = GameObject::Create("Cars");
    lot->transform().SetPosition(kStart);
    ModifiedData& record = special ? OfferCars::FreshRecord(picked) : MarketCars::FreshRecord(market);
    // The saved choices are loaded into the record before the car is built, because the car holds
    // on to this same record by pointer.
    ModifiedDataStore::Load(record);
    const int model = special ? OfferCars::Model(picked) : MarketCars::Model(market);
    cars[size_t(picked)] = DriftCar::Build(model, record, &lot->transform(), stick, drift);
    // The car stays inactive until a manager brings it into play, so nothing on it runs during the
    // rest of the setup.
    cars[size_t(picked)]->SetActive(false);
    return cars;
}

StringSO& X3Caption() {
    // Static because the UI manager keeps a pointer to it after the build function has returned.
    static StringSO caption;
    return caption;
}

}  // namespace

void DriftScene::Register() {
    engine::SceneManager::Register(DriftManager::kSceneName, Build);
}

void DriftScene::Build() {
    StartupScenes::CreateRunSingletons();
    const int car = engine::PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo);
    Lot();
    const ZembloManager* remote = ZembloManager::instance;
    // A missing remote manager counts as the drift run. The instance is read only after the run's
    // singletons have been created.
    if (remote && remote->driveAB == kRideVariant)
        BuildRide(car);
    else
        BuildDrift(car);
}

void DriftScene::Lot() {
    engine::RenderSettings::ambientSkyColor = {0.45f, 0.48f, 0.56f, 1};
    engine::RenderSettings::ambientGroundColor = {0.22f, 0.24f, 0.2f, 1};
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>()->intensity = 0.9f;
    FreeDriveYard::Build();
    // A wide apron of concrete with a ring of cones to slide round.
    auto concrete = std::make_shared<engine::Material>();
    concrete->color = {0.58f, 0.58f, 0.56f, 1};
    GameObject* apron = engine::Primitives::CreateObject(engine::PrimitiveType::Cube, "Apron");
    // The slab's top lies at 0.013, barely above the ground, which avoids flicker between the two
    // surfaces. Its collider is off, so the wheels roll on the yard beneath and meet no edge. It
    // reaches from z = -45 to -15, which puts the start at -42 just inside.
    apron->transform().SetPosition({0, 0.008f, -30});
    apron->transform().SetLocalScale({44, 0.01f, 30});
    apron->GetComponent<engine::MeshRenderer>()->sharedMaterial = concrete;
    apron->GetComponent<engine::Collider>()->SetEnabled(false);
    auto cone = std::make_shared<engine::Material>();
    cone->color = {1, 0.4f, 0.1f, 1};
    for (int i = 0; i < 10; ++i) {
        // 0.628 is about a tenth of a full turn, so ten cones close the ring. Cones 7 and 8 land
        // near x = -2.8 and 2.8 at z = -38.6, leaving a gap straight ahead of the start.
        float a = float(i) * 0.628f;
        GameObject* marker = engine::Primitives::CreateObject(engine::PrimitiveType::Cylinder, "Marker cone");
        marker->transform().SetPosition({9 * std::cos(a), 0.3f, -30 + 9 * std::sin(a)});
        marker->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
        marker->GetComponent<engine::MeshRenderer>()->sharedMaterial = cone;
        // Without a collider a cone is only a mark, and the car drives through it.
        marker->GetComponent<engine::Collider>()->SetEnabled(false);
    }
}

void DriftScene::BuildDrift(int car) {
    AudioManager* audio = SceneAudio::Build();
    engine::Transform* canvas = CanvasRoot();

    GameObject* uiObject = GameObject::Create("FreeDriveUIManager");
    uiObject->SetActive(false);
    auto* ui = uiObject->AddComponent<FreeDriveUIManager>();
    ui->gameData = &GameAssets::Data();
    ui->audioManager = audio;
    ui->TimeValue = kRunSeconds;
    ui->x3Text = &X3Caption();
    DriftHud::Built hud = DriftHud::Build(canvas, ui);

    GameObject* rig = GameObject::Create("CameraRig");
    auto* chase = rig->AddComponent<engine::CarCameraRig>();
    // This changes the first preset in place, so the rig must come with at least one.
    chase->presets.front().offset = {0, 3.4f, -7.5f};
    chase->presets.front().lookHeight = 0.6f;
    chase->SetEnabled(false);  // the drift manager switches it on with the car
    GameObject* cam = Camera(rig);
    // The shake sits on the camera and the chase on its parent, so shaking can offset the view
    // without disturbing the rig's own position.
    auto* shake = cam->AddComponent<CameraShake>();
    shake->shakeAmount = 0.25f;

    GameObject* managerObject = GameObject::Create("DriftManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<DriftManager>();
    manager->Cars = Cars(car, hud.joystick, true);
    manager->cameraObj = chase;
    manager->Joystick = hud.stickPanel;
    // Empty slots are skipped, and with an invalid pick the loop wires nothing. The controller is
    // there on a built car because the cars were requested with drift on.
    for (GameObject* built : manager->Cars) {
        if (!built) continue;
        auto* controller = built->GetComponent<DriftCarController>();
        controller->CameraShake = shake;
        DriftHud::Wire(canvas, controller);
        ui->CarController = controller;
    }
    // Both objects wake only now, with the car wired to its widgets, and the manager goes before
    // the UI.
    managerObject->SetActive(true);
    uiObject->SetActive(true);
}

void DriftScene::BuildRide(int car) {
    SceneAudio::Build();
    engine::Transform* canvas = CanvasRoot();
    DriftHud::Built hud = DriftHud::Stick(canvas, nullptr);
    // Stick leaves its panel hidden for the drift manager to show; the ride has none, so it is
    // shown here.
    hud.stickPanel->SetActive(true);

    GameObject* cam = Camera(nullptr);
    // The same offset and pitch go to the follow camera below, so the view does not jump when
    // following begins. From 9 up, a pitch of 36 degrees meets the ground about 12.4 ahead, a
    // little beyond the car at 11.
    cam->transform().SetPosition(kStart + Vector3(0, 9, -11));
    cam->transform().SetRotation(engine::Quat::Euler(36, 0, 0));
    auto* follow = cam->AddComponent<FreeFollowCam>();
    // No target exists yet; the manager receives this camera further down, along with the cars.
    follow->SetObject(nullptr, {36, 0, 0}, {0, 9, -11}, 8, 5, true);

    GameObject* managerObject = GameObject::Create("DriveManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<DriveManager>();
    manager->Cars = Cars(car, hud.joystick, true);
    manager->followCam = follow;
    managerObject->SetActive(true);
}

}  // namespace content
