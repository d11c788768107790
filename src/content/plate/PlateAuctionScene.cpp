/*
 * Builds the scene that shows the car just restored, with a money bar and the tool reward box over
 * it. Build sets up the camera, light and audio, stands the car in the yard and makes the canvas.
 * At the end it gives PlateAuctionManager the game data, the money label and the reward box. The
 * current car number in the game data decides which model is shown.
 */
#include "content/plate/PlateAuctionScene.h"

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/ToolRewardBox.h"
#include "content/car/CarKit.h"
#include "content/hud/HudLook.h"
#include "content/plate/PlateYard.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "trading/AuctionManager.h"
#include "trading/PlateAuctionManager.h"
#include "upgrades/physicPanelController.h"

using engine::GameObject;
using L = content::HudLook;

namespace content {

void PlateAuctionScene::Register() {
    engine::SceneManager::Register(kName, Build);
}

void PlateAuctionScene::Build() {
    GameData& data = GameAssets::Data();
    StartupScenes::CreateRunSingletons();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 44;
    camera->skyTopColor = {0.34f, 0.55f, 0.86f, 1};
    camera->skyHorizonColor = {0.78f, 0.84f, 0.9f, 1};
    cam->transform().SetPosition({-5.5f, 3.2f, -8});
    cam->transform().LookAt({0, 0.6f, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(46, 35, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    AudioManager* audio = SceneAudio::Build();

    // The car is built as a child of the spot and so takes over its 90-degree turn.
    GameObject* spot = GameObject::Create("Spot");
    spot->transform().SetEulerAngles({0, 90, 0});
    PlateYard::Build(&spot->transform());
    // The car that was just restored: the one before the record's current car.
    int restored = data.currentCarID > 0 ? data.currentCarID - 1 : 0;
    CarKit::Build(AuctionManager::ModelOfCar(restored), CarLook::Restored, &spot->transform());

    GameObject* canvas = GameObject::Create("Canvas");
    auto* screen = canvas->AddComponent<engine::RectTransform>();
    screen->SetSizeDelta(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    screen->SetAnchoredPosition({0, 0});
    canvas->AddComponent<engine::Canvas>();
    GameObject* money =
        L::Panel(&canvas->transform(), "MoneyBar", {0.5f, 1}, {0, -120}, {600, 120}, L::kPanel, 60);
    auto* coin =
        L::Node(&money->transform(), "Coin", {0, 0.5f}, {62, 0}, {92, 92})->AddComponent<engine::Image>();
    coin->sprite = AuctionArt::Coin();
    coin->raycastTarget = false;

    auto* scene = GameObject::Create("PlateAuctionManager")->AddComponent<PlateAuctionManager>();
    scene->gameData = &data;
    // "$0" is only the starting text; the manager keeps the label.
    scene->totalMoney =
        L::Label(&money->transform(), "TotalMoney", "$0", {0.5f, 0.5f}, {36, 2}, {440, 96}, 66, L::kGold);
    scene->animCont = ToolRewardBox::Build(&canvas->transform(), &data, audio);
}

}  // namespace content
