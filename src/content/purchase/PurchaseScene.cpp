/*
 * Puts the whole purchase hub together in code and registers that builder under the scene's name.
 * Build first secures the run's singletons and starts the car meshes, then makes camera, audio and
 * scenery, whose results are copied into the fields of a still inactive PurchaseManager. The
 * widget builders then link themselves to that manager and fill `parts`, the bundle of pointers
 * for screens built by other content. Only after that is the manager switched on, and the optional
 * hooks run last because they read `parts`.
 */
#include "content/purchase/PurchaseScene.h"

#include "content/NextCars.h"
#include "content/hud/HudLook.h"

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/purchase/MapScreen.h"
#include "content/purchase/PurchaseHud.h"
#include "content/purchase/PurchaseSceneHooks.h"
#include "content/purchase/PurchaseScenery.h"
#include "content/purchase/PurchaseSlots.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "trading/PurchaseManager.h"
#include "ui/StringSO.h"

using engine::GameObject;

namespace content {
namespace {

// The hub keeps a bare pointer to this text, so it lives in a function static that outlasts any
// one scene. Each build gets the same object, with whatever it held before.
StringSO& RewardMoneyText() {
    static StringSO text;
    return text;
}

// Returns the pivot, not the camera: the camera is its child, so moving or turning the pivot
// carries the view along. The sun is a root object of its own, so its light direction stays fixed
// while the pivot turns.
engine::Transform* CameraRig() {
    GameObject* pivot = GameObject::Create("CamPivot");
    GameObject* cam = GameObject::Create("Main Camera", &pivot->transform());
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 44;
    camera->farClipPlane = 600;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(48, -35, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    return &pivot->transform();
}

// Gold sparks over the bought car while the money counts down.
GameObject* MoneyParticle(engine::Transform* pivot) {
    // As a child of the camera pivot, the spark source travels with the view.
    GameObject* object = GameObject::Create("MoneyParticle", pivot);
    object->transform().SetLocalPosition({0, 2.5f, 0});
    object->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.startLifetimeMin = 0.8f;
    particles->main.startLifetimeMax = 1.4f;
    particles->main.startSpeedMin = 3;
    particles->main.startSpeedMax = 6;
    particles->main.startSizeMin = 0.16f;
    particles->main.startSizeMax = 0.3f;
    particles->main.gravityModifier = 0.8f;
    particles->main.startColor = engine::MinMaxGradient({1, 0.85f, 0.25f, 1}, {0.45f, 0.9f, 0.4f, 1});
    // With lifetimes of 0.8 to 1.4 seconds this keeps roughly 72 to 126 sparks in the air.
    particles->emission.rateOverTime = 90;
    particles->shape.shapeType = engine::ParticleShapeType::Sphere;
    particles->shape.radius = 1.2f;
    // Created hidden, so nothing is emitted until the object is activated.
    object->SetActive(false);
    return object;
}

}  // namespace

void PurchaseScene::Register() {
    // Passes the function itself; no object is created at this point.
    engine::SceneManager::Register(kName, Build);
}

void PurchaseScene::Build() {
    GameData& data = GameAssets::Data();
    // A hub opened directly (a developer's --scene) still needs the run's remote values and router;
    // their Start runs before the hub's, so the hub sees the chosen layout.
    StartupScenes::CreateRunSingletons();
    // Its slots' cars are built in the hub's first frame, the bought car's level comes next: their
    // meshes are made meanwhile.
    NextCars::ForPurchaseRow(data);
    NextCars::ForBoughtCar(data);
    engine::Transform* pivot = CameraRig();
    AudioManager* audio = SceneAudio::Build();
    PurchaseScenery::Built scenery = PurchaseScenery::Build(kMaximumLevelCount);

    GameObject* canvas = HudLook::ScreenCanvas("Canvas");

    PurchaseSceneParts parts;
    parts.canvas = &canvas->transform();
    parts.gameData = &data;
    parts.audioManager = audio;

    // Built inactive so that Awake sees every field set.
    GameObject* hubObject = GameObject::Create("PurchaseManager");
    hubObject->SetActive(false);
    auto* hub = hubObject->AddComponent<PurchaseManager>();
    hub->gameData = &data;
    hub->audioManager = audio;
    hub->maximumLevelCount = kMaximumLevelCount;
    hub->DirtySlot = &GameObject::Create("DirtySlot")->transform();
    hub->ClearSlot = &GameObject::Create("ClearSlot")->transform();
    hub->allCarsDirty = PurchaseSlots::WreckTemplates(0);
    hub->allCarsDirtyB = PurchaseSlots::WreckTemplates(1);
    hub->allCarsDirtyC = PurchaseSlots::WreckTemplates(2);
    hub->allCarsDirtyD = PurchaseSlots::WreckTemplates(3);
    hub->allCarsClear = PurchaseSlots::CleanCars();
    // Indexed by car number, while the environments are indexed with the straight row at 0 and
    // region r at r + 1.
    hub->CarPositions = scenery.carPositions;
    hub->Envoirenments = scenery.environments;
    hub->camPivot = pivot;
    hub->rewardMoneyText = &RewardMoneyText();
    hub->moneyParticle = MoneyParticle(pivot);
    hub->firstScene = StartupScenes::kFirstScene;
    parts.purchaseManager = hub;

    // The order of these three calls is the drawing order on the canvas: widgets, then the map
    // over them, then the fade over both.
    PurchaseHud::Build(&canvas->transform(), hub, parts);
    MapScreen::Build(&canvas->transform(), &data);
    PurchaseHud::FadePanel(&canvas->transform(), hub);
    // Awake runs from here, so fields and widgets have to be in place above, and nothing the hooks
    // below set can be relied on in Awake.
    hubObject->SetActive(true);

    // An empty std::function tests false, so a hub without registered content skips the call.
    if (PurchaseSceneHooks::toolShop) PurchaseSceneHooks::toolShop(parts);
    if (PurchaseSceneHooks::giftBox) PurchaseSceneHooks::giftBox(parts);
}

}  // namespace content
