/*
 * Registers preview scenes and builds whichever one is loaded: a car made of primitives, with the
 * real level HUD laid over it. Build opens the panels that need nothing but switching on, and
 * leaves the chosen moment in a HudPreview component. That component's Start runs a coroutine
 * which waits a frame, then drives the HUD through UIManager, LevelBar and EventManager as a level
 * would. The calls go through shared instances, so the HUD has to exist before the coroutine
 * resumes.
 */
#include "content/hud/HudPreview.h"

#include "content/GameAssets.h"
#include "content/hud/LevelHud.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "level/LevelBar.h"
#include "level/UIManager.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace content {
namespace {

GameObject* Solid(PrimitiveType type, const char* name, Vector3 position, Vector3 scale, Color color,
                  Vector3 euler = Vector3(0)) {
    GameObject* object = engine::Primitives::CreateObject(type, name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    object->transform().SetEulerAngles(euler);
    object->GetComponent<engine::MeshRenderer>()->material()->color = color;
    return object;
}

// A rusty wreck on its turntable, lit from above, seen from the front quarter.
void Yard() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({4.2f, 3.4f, -6.2f});
    // LookAt aims from where the camera stands, so the position has to be set first.
    camera->transform().LookAt({0, 0.7f, 0});
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<engine::Light>();
    sun->transform().SetEulerAngles({50, -30, 0});

    Solid(PrimitiveType::Plane, "Floor", {0, 0, 0}, {4, 1, 4}, Color(0.42f, 0.43f, 0.45f, 1));
    Solid(PrimitiveType::Cylinder, "Stand", {0, 0.06f, 0}, {4.6f, 0.06f, 4.6f},
          Color(0.22f, 0.24f, 0.28f, 1));
    Color rust(0.62f, 0.33f, 0.18f, 1);
    Solid(PrimitiveType::Cube, "Body", {0, 0.75f, 0}, {1.8f, 0.62f, 4.1f}, rust);
    Solid(PrimitiveType::Cube, "Cabin", {0, 1.32f, -0.25f}, {1.6f, 0.56f, 2.1f}, Color(0.5f, 0.3f, 0.2f, 1));
    Solid(PrimitiveType::Cube, "Glass", {0, 1.34f, -1.31f}, {1.42f, 0.42f, 0.04f},
          Color(0.45f, 0.6f, 0.7f, 1));
    // The cylinder's axis is its y, as the flat Stand shows, so 90 degrees about z lays it across
    // the car and the 0.14 becomes the tyre's width.
    for (float x : {-0.92f, 0.92f})
        for (float z : {-1.35f, 1.35f})
            Solid(PrimitiveType::Cylinder, "Wheel", {x, 0.42f, z}, {0.68f, 0.14f, 0.68f},
                  Color(0.08f, 0.08f, 0.09f, 1), {0, 0, 90});
}

}  // namespace

void HudPreview::Register() {
    engine::SceneManager::Register("HudPreview", [] { Build(Moment::MidLevel); });
    engine::SceneManager::Register("HudPreviewEnd", [] { Build(Moment::LevelEnd); });
    engine::SceneManager::Register("HudPreviewLanguages", [] { Build(Moment::Languages); });
}

void HudPreview::Build(Moment moment) {
    Yard();
    LevelHud::Options options;
    options.data = &GameAssets::Data();
    options.icons = {InfoImage::Screw, InfoImage::Grinding, InfoImage::Paint, InfoImage::Washing,
                     InfoImage::Wheel};
    LevelHud::Parts parts = LevelHud::Build(options);
    auto* preview = GameObject::Create("HudPreview")->AddComponent<HudPreview>();
    // Set after AddComponent but before Stage reads it, which happens a frame after Start.
    preview->moment = moment;
    // LevelHud::Build leaves both of these panels inactive, so the preview has to switch on the
    // one it shows.
    if (moment == Moment::Languages) parts.languagePanel->SetActive(true);
    if (moment == Moment::LevelEnd) parts.winPanel->SetActive(true);
}

void HudPreview::Start() {
    StartCoroutine(Stage());
}

engine::Routine HudPreview::Stage() {
    // The wait lets the HUD's own components start before they are driven. Languages has no branch
    // below because Build has already opened its panel.
    co_await engine::NextFrame{};
    if (moment == Moment::LevelEnd)
        LevelEnd();
    else if (moment == Moment::MidLevel)
        MidLevel();
}

void HudPreview::MidLevel() {
    UIManager* ui = UIManager::instance;
    // Stage index 0 is filled and completed before index 1 gets its 0.6, the order a player would
    // produce.
    LevelBar::instance->StageValueChange(0, 1);
    LevelBar::instance->StageComplate(1);
    LevelBar::instance->StageValueChange(1, 0.6f);
    ui->ShowSkipButton();
    ui->p_tutorialPanel->SetActive(true);
    // An empty translation falls back to English words, so the caption pill is not shown blank.
    std::string caption = TextTranslation::Read(1);
    ui->txt_Swipe->text = caption.empty() ? "Hold and move to grind off the rust" : caption;
    // The tutorial's GestureHand was given this same animator, so the flag set here is within its
    // reach.
    ui->anmt_tutorialAnimator->SetBool("TapAndHold", true);
}

// As the level driver's end sequence leaves it: the in-game panel goes only once the HUD has started
// with its level bar, as in a level.
void HudPreview::LevelEnd() {
    UIManager::instance->p_inGamePanel->SetActive(false);
    UIManager::instance->NextCheckList();
    EventManager::LevelCarDrive();
}

}  // namespace content
