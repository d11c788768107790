/*
 * Assembles a whole playable level from its catalog entry. Register ties each scene name to a
 * builder; Build then puts up the workshop, car and camera, creates the managers, runs the stage
 * sequence and finishes with the HUD. The order matters, because later steps use what earlier ones
 * return: the camera's start pose needs the car, the stage runner needs the sequence's result, and
 * the pop-up needs the HUD's canvas. Reward levels and normal ones differ in scene type, level
 * type and closing screens.
 */
#include "content/levels/LevelBuilder.h"

#include "content/GameAssets.h"
#include "content/car/CarModelCatalog.h"
#include "content/hud/HudLook.h"
#include "content/hud/LevelHud.h"
#include "content/levels/CameraFraming.h"
#include "content/levels/LevelCar.h"
#include "content/levels/LevelCatalog.h"
#include "content/levels/ScrewRuns.h"
#include "content/levels/StageKit.h"
#include "content/levels/StageSequence.h"
#include "content/levels/Workshop.h"
#include "content/offers/OfferScreen.h"
#include "content/offers/RewardSteps.h"
#include "core/GameData.h"
#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "mechanics/GamePhysic.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

// The cube rests this far beyond the middle of the car along the view, behind the car: the
// spray can has something to stand on when the finger leaves the part.
constexpr float kCubeBeyondCar = -2.5f;
// Passed to the framing as the share of the view the car should take up.
constexpr float kOverviewFill = 0.86f;

GameObject* Sparkles(engine::Transform* camera) {
    GameObject* effect = GameObject::Create("StagePassEffect", camera);
    effect->transform().SetLocalPosition({0, -0.25f, 2.2f});
    // Tilts the emitter's forward axis to vertical, so the sparkles rise in front of the camera.
    effect->transform().SetLocalEulerAngles({-90, 0, 0});
    auto* sparkles = effect->AddComponent<engine::ParticleSystem>();
    sparkles->main.duration = 0.7f;
    sparkles->main.startLifetimeMin = 0.45f;
    sparkles->main.startLifetimeMax = 0.8f;
    sparkles->main.startSpeedMin = 1.2f;
    sparkles->main.startSpeedMax = 2.4f;
    sparkles->main.startSizeMin = 0.03f;
    sparkles->main.startSizeMax = 0.07f;
    sparkles->main.startColor = engine::MinMaxGradient(Color(1, 0.85f, 0.3f, 1), Color(1, 1, 0.8f, 1));
    sparkles->main.gravityModifier = 0.6f;
    sparkles->emission.rateOverTime = 90;
    sparkles->shape.angle = 55;
    sparkles->additive = true;
    // Left inactive, so creating the camera does not play the effect.
    effect->SetActive(false);
    return effect;
}

CameraPose Overview(StageKit& kit) {
    engine::Bounds b = LevelCar::ShownBounds(*kit.car().wreck());
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks a side on one axis: corner 5 is binary 101, giving (1, -1,
        // 1). Counting from 0 to 7 covers all eight corners of the box.
        Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        corners.push_back(b.center + b.extents * sign);
    }
    const float* from = StageSequence::kOverviewFrom;
    // The viewing direction is given in the car's frame and converted here, so the overview shows
    // the same side of the car however it stands in the world.
    return CameraFraming::Frame(corners, kit.CarDirectionToWorld({from[0], from[1], from[2]}), kOverviewFill);
}

}  // namespace

bool LevelBuilder::Register(std::string* error) {
    const LevelCatalog* catalog = LevelCatalog::Load(error);
    // A catalog that fails to load registers no scene; Load is given the error string to explain
    // it.
    if (!catalog) return false;
    // The lambda keeps its own copy of the entry, because the builder runs after this loop has
    // moved on.
    for (const LevelEntry& level : catalog->levels())
        engine::SceneManager::Register(level.scene, [level] { Build(level); });
    return true;
}

void LevelBuilder::Build(const LevelEntry& level) {
    const CarModel& model = CarModelCatalog::Get(level.car);
    Workshop::Build();
    // The car and kit are locals and end with this function, so anything that outlives the build
    // must not hold references to them.
    LevelCar car(model, nullptr);
    StageKit kit(model, car);
    GameObject* camera = BuildCamera();
    // Taken before the stage sequence runs, because building stages can change what the kit shows
    // of the car.
    CameraPose start = Overview(kit);
    camera->transform().SetPositionAndRotation(start.position, start.rotation);
    GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();

    auto* driver = GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver->gameData = &GameAssets::Data();
    driver->sceneType = level.reward() ? SceneType::Rewarded : SceneType::Game;
    driver->LevelValue = model.number;

    GameObject* root = GameObject::Create("STAGES");
    auto* runner = root->AddComponent<StageManager>();
    runner->levelType = level.reward() ? LevelType::Secret : LevelType::Normal;
    StageSequence::Result stages = StageSequence::Run(kit, level, &root->transform(), level.scene);
    // The runner gets its stages, camera points and bar data from the same result, so they
    // describe the same sequence.
    runner->stages = stages.stages;
    runner->stagesCamPos = stages.camPos;
    runner->progressBarNextStage = stages.bar;
    // Needs the runner with its stages already assigned, so it has to stay below the lines above.
    ScrewRuns::Link(*runner);

    LevelHud::Options options;
    options.data = &GameAssets::Data();
    options.icons = level.BarIcons();
    LevelHud::Parts hud = LevelHud::Build(options);
    driver->WinEffect = hud.winPanel;
    // A reward level gets the pop-up and the offer screen, any other level the reward steps; no
    // level gets both.
    if (level.reward()) {
        runner->popUp = BuildPopUp(hud.canvas);
        OfferScreen::Build(hud, OfferScreen::CarOfScene(level.scene), level.car);
    } else {
        // Under the in-game panel, so it leaves with the bar instead of lying across the win ribbon.
        RewardSteps::Build(hud.ui->p_inGamePanel, &GameAssets::Data());
    }
}

GameObject* LevelBuilder::BuildCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = CameraFraming::kFieldOfView;
    lens->farClipPlane = 80;
    lens->SetClearColor(Color(0.16f, 0.17f, 0.19f, 1));
    auto* mover = camera->AddComponent<CamMove>();
    mover->startpos = true;
    // The constant is negative, so its sign is part of the distance and must be kept when tuning
    // it.
    mover->grindPaintDis = kCubeBeyondCar;
    GameObject* cube = GameObject::Create("Cube", &camera->transform());
    // A thin wall, 30 by 30 and 0.2 deep, wide enough to catch rays across the view. It starts
    // inactive, so it blocks nothing until switched on.
    cube->AddComponent<engine::BoxCollider>()->size = {30, 30, 0.2f};
    cube->SetActive(false);
    mover->cube = cube;
    Sparkles(&camera->transform());
    return camera;
}

// Shown when a one-time offer car's level is done, before the garage opens.
GameObject* LevelBuilder::BuildPopUp(GameObject* canvas) {
    GameObject* panel = L::Stretched(&canvas->transform(), "PopUp");
    L::Dim(&panel->transform(), "Dim", 0.55f);
    GameObject* card = L::Panel(&panel->transform(), "Card", {0.5f, 0.5f}, {0, 0}, {820, 620},
                                Color(0.97f, 0.97f, 0.99f, 1), 48);
    // The glow shares the car icon's anchor and offset; at 300 against 210 it shows 45 on each
    // side, so move both together.
    L::Icon(&card->transform(), "Glow", "star", {0.5f, 1}, {0, -200}, 300, Color(1, 0.85f, 0.3f, 0.85f));
    L::Icon(&card->transform(), "Car", "Body", {0.5f, 1}, {0, -200}, 210, L::kBlue);
    L::Translated(&card->transform(), "Title", 47, "Garage", {0.5f, 0}, {0, 150}, {700, 100}, 64, L::kInk);
    // Starts hidden; the stage runner holds it through its popUp field.
    panel->SetActive(false);
    return panel;
}

}  // namespace content
