/*
 * Assembles the sale scene from primitives and generated parts: room and lights, the stand with
 * the cars, then the canvas with its panels. Build creates the AuctionManager in the middle of
 * this and fills its fields with the stand, cars, confetti, portraits and data; the panels come
 * after, because they write their widgets into that same object. The cars and the confetti start
 * inactive. The game data is passed on by address, so the sale and the reward box work on one
 * shared state.
 */
#include "content/auction/AuctionScene.h"

#include <string>

#include "content/GameAssets.h"
#include "content/NextCars.h"
#include "content/SceneAudio.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/AuctionPanels.h"
#include "content/auction/AuctionPreview.h"
#include "content/auction/ToolRewardBox.h"
#include "content/car/CarKit.h"
#include "content/hud/HudLook.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "trading/AuctionManager.h"
#include "ui/DeveloperMode.h"
#include "ui/FPS.h"
#include "ui/ScreenShot.h"
#include "ui/SetQuality.h"
#include "upgrades/physicPanelController.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

// Gives the object a material of its own. That is why callers can set emission on sharedMaterial
// afterwards without lighting up other solids.
GameObject* Solid(PrimitiveType type, const char* name, engine::Transform* parent, Vector3 at, Vector3 scale,
                  Color color, float smoothness = 0.2f) {
    GameObject* object = engine::Primitives::CreateObject(type, name, parent);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale(scale);
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->smoothness = smoothness;
    object->GetComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return object;
}

}  // namespace

void AuctionScene::Register() {
    engine::SceneManager::Register(kName, Build);
    AuctionPreview::Register();
}

void AuctionScene::Showroom() {
    engine::RenderSettings::ambientSkyColor = {0.6f, 0.64f, 0.75f, 1};
    engine::RenderSettings::ambientGroundColor = {0.3f, 0.28f, 0.26f, 1};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->skyTopColor = {0.16f, 0.2f, 0.32f, 1};
    camera->skyHorizonColor = {0.42f, 0.48f, 0.6f, 1};
    cam->transform().SetPosition({0, 3.1f, -10.5f});
    // The camera aims at a point 0.9 below the floor, which lifts the stand above the middle of
    // the picture and leaves the lower part to the offer panel.
    cam->transform().LookAt({0, -0.9f, 0});

    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.15f;

    Solid(PrimitiveType::Plane, "Floor", nullptr, {0, 0, 0}, {6, 1, 6}, {0.3f, 0.32f, 0.36f, 1}, 0.55f);
    Solid(PrimitiveType::Cube, "BackWall", nullptr, {0, 5, 14}, {40, 10, 0.5f}, {0.22f, 0.25f, 0.33f, 1});
    // Showroom dressing: glowing strips along the wall and lit pillars framing the stand.
    for (float y : {1.25f}) {
        // The wall's front face is at 14 - 0.25 = 13.75 and the strip reaches from 13.65 to 13.75,
        // so it lies flat against the wall without sinking in.
        GameObject* strip = Solid(PrimitiveType::Cube, "LightStrip", nullptr, {0, y, 13.7f},
                                  {40, 0.18f, 0.1f}, {0.3f, 0.85f, 1, 1});
        strip->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = {0.25f, 0.7f, 0.9f, 1};
    }
    for (float x : {-5.2f, 5.2f}) {
        Solid(PrimitiveType::Cube, "Pillar", nullptr, {x, 5, 12.5f}, {0.9f, 10, 0.9f},
              {0.95f, 0.62f, 0.16f, 1});
        // Same fit as the strip: the pillar's front is at 12.5 - 0.45 = 12.05, exactly where the
        // back of the lamp, 12.0 + 0.05, ends.
        GameObject* lamp = Solid(PrimitiveType::Cube, "PillarLight", nullptr, {x, 5, 12.0f}, {0.25f, 8, 0.1f},
                                 {1, 0.95f, 0.8f, 1});
        lamp->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = {0.9f, 0.85f, 0.7f, 1};
    }
}

GameObject* AuctionScene::Cars(engine::Transform* stand, int carIndex) {
    GameObject* cars = GameObject::Create("Cars", stand);
    cars->transform().SetLocalPosition({0, 0.12f, 0});
    cars->transform().SetLocalEulerAngles({0, 215, 0});
    // A car's index and its model are different numbers; ModelOfCar maps one to the other, and the
    // loop below compares models.
    int shown = AuctionManager::ModelOfCar(carIndex);
    for (int model = 0; model < AuctionManager::kModelCount; ++model) {
        // The empty nodes keep the child order equal to the model number, so child n belongs to
        // model n whichever model is on show.
        GameObject* car = model == shown
                              ? CarKit::Build(model, CarLook::Restored, &cars->transform())
                              : GameObject::Create("Car " + std::to_string(model), &cars->transform());
        // Nothing touches or hits a car on show: without its colliders the turning stand moves no
        // physics on every step.
        for (engine::Collider* collider : car->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
        // The car on show is hidden too and appears once its node is activated.
        car->SetActive(false);
    }
    return cars;
}

GameObject* AuctionScene::Confetti() {
    GameObject* object = GameObject::Create("Confetti");
    object->transform().SetPosition({0, 5.5f, -1});
    object->transform().SetRotation(engine::Quat::Euler(90, 0, 0));
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.startLifetimeMin = 1.6f;
    particles->main.startLifetimeMax = 2.4f;
    particles->main.startSpeedMin = 2;
    particles->main.startSpeedMax = 5;
    particles->main.startSizeMin = 0.08f;
    particles->main.startSizeMax = 0.16f;
    particles->main.gravityModifier = 0.5f;
    particles->main.startColor = engine::MinMaxGradient({1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1});
    // With lives of 1.6 to 2.4 seconds, about 2 on average, around 140 * 2 = 280 pieces are in the
    // air once the flow is steady.
    particles->emission.rateOverTime = 140;
    particles->shape.shapeType = engine::ParticleShapeType::Sphere;
    particles->shape.radius = 1.6f;
    particles->overLifetime.endAlpha = 0.2f;
    // Nothing is emitted until the object is activated.
    object->SetActive(false);
    return object;
}

void AuctionScene::DeveloperTools(engine::Transform* canvas) {
    GameObject* tools = L::Node(canvas, "DeveloperTools", {0, 1}, {140, -40}, {260, 60});
    auto* fps = tools->AddComponent<FPS>();
    fps->_fpsText = L::Label(&tools->transform(), "FPS", "", {0.5f, 0.5f}, {0, 0}, {260, 60}, 32, L::kWhite);
    tools->AddComponent<ScreenShot>();
    auto* quality = tools->AddComponent<SetQuality>();
    L::RoundButton(canvas, "QualityButton", {1, 1}, {-60, -40}, 70, L::kGrey, "gear")
        ->onClick.Add(quality, [quality] { quality->SetButton(); });
}

void AuctionScene::Build() {
    GameData& data = GameAssets::Data();
    // The hub's row round the next car is built once this one is sold: its meshes are made meanwhile.
    NextCars::ForPurchaseRowAfterSale(data);
    Showroom();
    AudioManager* audio = SceneAudio::Build();

    // Wider than the stand, 5.7 against 5.4, and lower, so it shows as a glowing ring round its
    // foot.
    GameObject* rim = Solid(PrimitiveType::Cylinder, "StandRim", nullptr, {0, 0.04f, 0}, {5.7f, 0.04f, 5.7f},
                            {0.95f, 0.7f, 0.2f, 1}, 0.4f);
    rim->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = {0.35f, 0.24f, 0.05f, 1};
    GameObject* stand = Solid(PrimitiveType::Cylinder, "Stand", nullptr, {0, 0.07f, 0}, {5.4f, 0.07f, 5.4f},
                              {0.46f, 0.49f, 0.55f, 1}, 0.75f);
    GameObject* holder = GameObject::Create("StandTop", &stand->transform());
    holder->transform().SetLocalScale({1 / 5.4f, 1 / 0.06f, 1 / 5.4f});  // the cars keep their own size
    GameObject* finish = GameObject::Create("FinishPos");
    // Far to the side of the stand; the turn of 90 degrees about the upright axis points forward
    // along +x, away from the middle.
    finish->transform().SetPosition({14, 0.12f, 1.5f});
    finish->transform().SetEulerAngles({0, 90, 0});

    GameObject* canvas = HudLook::ScreenCanvas("Canvas");

    GameObject* saleObject = GameObject::Create("AuctionManager");
    auto* sale = saleObject->AddComponent<AuctionManager>();
    sale->gameData = &data;
    sale->audioManager = audio;
    sale->stand = &stand->transform();
    // Parented to the holder and through it to the stand, the cars turn with it.
    sale->cars = Cars(&holder->transform(), data.currentCarID);
    sale->finishPos = &finish->transform();
    sale->particles = Confetti();
    sale->avatars = AuctionArt::Portraits();
    // Needs the sale object to exist: the panels fill its widget fields and tie their buttons to
    // it.
    AuctionPanels::Build(&canvas->transform(), sale);
    sale->animCont = ToolRewardBox::Build(&canvas->transform(), &data, audio);
    // Developer mode is read once here, so a change shows the next time the scene is built.
    if (DeveloperMode::enabled()) DeveloperTools(&canvas->transform());
}

}  // namespace content
