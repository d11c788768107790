/*
 * Registers and runs a car viewer: a lit scene with one catalogue car on a turning stand, browsed
 * by buttons or keys. Registered scene functions end in BuildScene, which makes the viewer, sets
 * its model and look, then adds the controls. Start makes the stand before the first Show. Input
 * changes the model, look or wreck variant and calls Show again, which replaces the car and refits
 * captions, turntable and camera to it.
 */
#include "content/car/CarViewer.h"

#include <cmath>
#include <string>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using L = HudLook;

namespace {

// Height of the stand's origin above the ground. The car is built at that origin while deck and
// ring hang below it, so this one value keeps car, turntable and camera target in step.
constexpr float kDeckHeight = 0.12f;

engine::Transform* T(GameObject* object) {
    return &object->transform();
}

// Text scales with the button: a height of 110 gives type of size 46, and the width leaves 20 free
// at each side. Pass `label` when the caption has to change later, as the look button does.
engine::Button* Pill(engine::Transform* parent, const char* name, Vector2 position, Vector2 size,
                     engine::Color color, const std::string& caption, engine::Text** label = nullptr) {
    GameObject* root = L::Panel(parent, name, {0.5f, 0}, position, size, color, static_cast<int>(size.y / 2));
    auto* face = L::Face(root);
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    engine::Text* text = L::Label(T(root), "Text", caption, {0.5f, 0.5f}, {0, 2},
                                  {size.x - 40, size.y * 0.8f}, int(size.y * 0.42f));
    if (label) *label = text;
    return button;
}

}  // namespace

void CarViewer::RegisterScenes() {
    engine::SceneManager::Register("CarViewer", [] { BuildScene(0, CarLook::Restored); });
    for (int i = 0; i < CarModelCatalog::kModelCount; ++i) {
        // `i` is captured by value because the scene function runs after this loop has ended.
        // Scene names count from 0, whereas the title shows the model's own number.
        engine::SceneManager::Register("CarViewer " + std::to_string(i) + " Restored",
                                       [i] { BuildScene(i, CarLook::Restored); });
        engine::SceneManager::Register("CarViewer " + std::to_string(i) + " Wreck",
                                       [i] { BuildScene(i, CarLook::Wreck); });
    }
}

void CarViewer::BuildScene(int model, CarLook look) {
    engine::RenderSettings::ambientSkyColor = {0.55f, 0.6f, 0.7f, 1};
    engine::RenderSettings::ambientGroundColor = {0.3f, 0.27f, 0.24f, 1};

    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->fieldOfView = 40;

    auto* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(48, -35, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;

    auto* ground = engine::Primitives::CreateObject(engine::PrimitiveType::Plane, "Ground");
    ground->transform().SetLocalScale({4, 1, 4});
    auto concrete = std::make_shared<engine::Material>();
    concrete->color = {0.46f, 0.45f, 0.43f, 1};
    concrete->smoothness = 0.1f;
    ground->GetComponent<engine::MeshRenderer>()->sharedMaterial = concrete;

    // Model and look are set here, ahead of Start, whose Show builds the first car from them.
    auto* viewer = GameObject::Create("Car Viewer")->AddComponent<CarViewer>();
    viewer->model = model;
    viewer->look = look;
    viewer->BuildControls();
}

// The name on top, the browsing buttons along the bottom, thumb-sized for a portrait screen.
void CarViewer::BuildControls() {
    // The canvas sizes itself only once the scene is built; its widgets need the size now.
    GameObject* canvas = HudLook::ScreenCanvas("Viewer UI", 10);

    GameObject* header = L::Panel(T(canvas), "Header", {0.5f, 1}, {0, -150}, {980, 210}, L::kPanel, 44);
    // Title and subtitle start empty; Caption fills them on each Show.
    title = L::Label(T(header), "Title", "", {0.5f, 0.5f}, {0, 38}, {900, 90}, 64);
    subtitle = L::Label(T(header), "Subtitle", "", {0.5f, 0.5f}, {0, -50}, {900, 64}, 42, L::kGold);

    previousButton = L::RoundButton(T(canvas), "Previous", {0, 0}, {150, 200}, 170, L::kBlue, "next");
    // Both round buttons use the "next" picture, so this one is turned half round to point the
    // other way. It relies on the button having a child named "Icon".
    previousButton->transform().Find("Icon")->SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    nextButton = L::RoundButton(T(canvas), "Next", {1, 0}, {-150, 200}, 170, L::kBlue, "next");
    lookButton = Pill(T(canvas), "Look", {0, 200}, {500, 150}, L::kOrange, "", &lookCaption);
    variantButton = Pill(T(canvas), "Other Wreck", {0, 370}, {420, 110}, L::kGrey, "Other wreck");
    Listen();
}

void CarViewer::OnEnable() {
    Listen();
}

// Handlers are removed by the same `this` key they were added with. The null checks let this run
// before BuildControls has made the buttons.
void CarViewer::OnDisable() {
    for (engine::Button* button : {previousButton, nextButton, lookButton, variantButton})
        if (button) button->onClick.Remove(this);
}

// Reached from both BuildControls and OnEnable, so old handlers go first; otherwise one press of
// Next could step two models.
void CarViewer::Listen() {
    OnDisable();
    if (previousButton) previousButton->onClick.Add(this, [this] { Step(-1); });
    if (nextButton) nextButton->onClick.Add(this, [this] { Step(1); });
    if (lookButton) lookButton->onClick.Add(this, [this] { ToggleLook(); });
    if (variantButton) variantButton->onClick.Add(this, [this] { NextWreckVariant(); });
}

// The order matters: the discs and the car are parented to the stand, and FitTurntable does
// nothing until both discs exist.
void CarViewer::Start() {
    stand_ = &GameObject::Create("Stand")->transform();
    stand_->SetPosition({0, kDeckHeight, 0});
    BuildTurntable();
    Show();
}

// The garage's turntable: a dark deck in a yellow ring, turning with the car.
void CarViewer::BuildTurntable() {
    auto disc = [this](const char* name, engine::Color color) {
        GameObject* part = engine::Primitives::CreateObject(engine::PrimitiveType::Cylinder, name);
        part->transform().SetParent(stand_, false);
        part->GetComponent<engine::MeshRenderer>()->material()->color = color;
        return &part->transform();
    };
    ring_ = disc("Ring", {0.93f, 0.72f, 0.16f, 1});
    deck_ = disc("Deck", {0.23f, 0.25f, 0.28f, 1});
}

void CarViewer::FitTurntable(const CarModel& m) {
    if (!deck_ || !ring_) return;
    // A car 4 long gives a radius of 2.3, and so a deck scaled to 4.6 across.
    float radius = m.length * 0.5f + 0.3f;
    // The cylinder is 2 high about its middle.
    deck_->SetLocalScale({radius * 2, kDeckHeight * 0.5f, radius * 2});
    // The deck is 0.12 high and centred 0.06 below the stand's origin, so its top is level with
    // the wheels' ground and its underside rests at world height 0.
    deck_->SetLocalPosition({0, -kDeckHeight * 0.5f, 0});
    // The ring is wider than the deck but only 0.096 high. Centred at -0.072, it shares the deck's
    // underside and ends 0.024 below its top, which leaves the rim showing without the two tops
    // coinciding.
    ring_->SetLocalScale({radius * 2 + 0.14f, kDeckHeight * 0.4f, radius * 2 + 0.14f});
    ring_->SetLocalPosition({0, -kDeckHeight * 0.6f, 0});
}

// Builds from the current fields, so callers change those first. The new car goes under the same
// stand and carries on at its present angle.
void CarViewer::Show() {
    if (car_) GameObject::Destroy(car_);
    CarBuildOptions options;
    options.look = look;
    options.wreckVariant = wreckVariant;
    options.texelsPerMetre = texelsPerMetre;
    car_ = CarKit::Build(CarModelCatalog::Get(model), options, stand_);
    const CarModel& m = CarModelCatalog::Get(model);
    engine::Log::Info("Car " + std::to_string(m.number) + ": " + m.name + " (" +
                      CarModelCatalog::FamilyName(m.family) +
                      (look == CarLook::Wreck ? ", wreck)" : ", restored)"));
    Caption();
    FitTurntable(m);
    Frame(m);
}

// A portrait screen is narrow: stand back until the turning car, end to end, fits its width, and
// look down on it a little, as a player sees a car on the stand.
void CarViewer::Frame(const CarModel& m) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The field of view is vertical, so the aspect turns it into the horizontal half angle: 40
    // degrees at an aspect of 0.5 gives about 10.3 degrees.
    float halfWidth = std::atan(std::tan(glm::radians(camera->fieldOfView * 0.5f)) * camera->aspect());
    // The margin of 0.45 exceeds the deck's 0.3, so the turntable's edge has room too. A car 4
    // long has a reach of 2.45 and, at 10.3 degrees, a distance of about 13.5.
    float reach = m.length * 0.5f + 0.45f;
    float distance = reach / std::tan(halfWidth);
    Vector3 target{0, kDeckHeight + m.roofHeight * 0.4f, 0};
    // Normalised so that `distance` is the true distance to the target; the direction looks down
    // at about 19.5 degrees.
    Vector3 from = glm::normalize(Vector3(0.18f, 0.36f, -1));
    camera->transform().SetPosition(target + from * distance);
    camera->transform().LookAt(target);
}

void CarViewer::Caption() {
    const CarModel& m = CarModelCatalog::Get(model);
    bool wreck = look == CarLook::Wreck;
    if (title) title->text = std::to_string(m.number) + "  " + m.name;
    if (subtitle)
        subtitle->text =
            std::string(CarModelCatalog::FamilyName(m.family)) +
            (wreck ? "  -  wreck " + std::to_string(wreckVariant + 1) + "/" + std::to_string(kWreckVariants)
                   : "  -  restored");
    // The caption names what a press will do, not what is shown now.
    if (lookCaption) lookCaption->text = wreck ? "Restore it" : "Show the wreck";
    if (variantButton) variantButton->gameObject()->SetActive(wreck);
}

void CarViewer::Step(int models) {
    // The remainder of a negative number is negative in C++, hence the added count. With 10
    // models, stepping back from 0 gives -1, then 9; stepping on from 9 gives 0.
    model = ((model + models) % CarModelCatalog::kModelCount + CarModelCatalog::kModelCount) %
            CarModelCatalog::kModelCount;
    Show();
}

void CarViewer::ToggleLook() {
    look = look == CarLook::Wreck ? CarLook::Restored : CarLook::Wreck;
    Show();
}

// The key also works on a restored car, when the button is hidden: it moves to the next variant
// and switches to the wreck. ToggleLook, by contrast, returns to the variant last chosen.
void CarViewer::NextWreckVariant() {
    wreckVariant = (wreckVariant + 1) % kWreckVariants;
    look = CarLook::Wreck;
    Show();
}

void CarViewer::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::RightArrow)) Step(1);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Step(-1);
    if (Input::GetKeyDown(KeyCode::Space)) ToggleLook();
    if (Input::GetKeyDown(KeyCode::W)) NextWreckVariant();
    // Scaled by frame time, so the turning speed in degrees per second doesn't depend on the frame
    // rate.
    yaw += spinSpeed * engine::Time::deltaTime();
    stand_->SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
}

}  // namespace content
