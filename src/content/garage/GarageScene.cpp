/*
 * Builds the garage: a hall with a row of bays, one car holder and one dust cover per bay, and the
 * buttons over them. The work centres on GarageManager, which is created inactive, given its data,
 * camera pivot, per-bay lists and widgets, and activated at the very end. A bay's index ties
 * everything together, from the saved offer flag through the car model to the markers and covers.
 * Button taps go to the manager, apart from the green screen button, which has its own component.
 */
#include "content/garage/GarageScene.h"

#include <string>

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/garage/CustomisedCar.h"
#include "content/garage/OfferCars.h"
#include "content/garage/ShowroomKit.h"
#include "content/hud/HudLook.h"
#include "content/purchase/SceneryProps.h"
#include "core/GameData.h"
#include "garage/GarageManager.h"
#include "garage/GreenScreenControl.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BoolSO.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using L = HudLook;

namespace {

// One number sets the length of the hall, the bays drawn in it and the length of the manager's
// lists, so they cannot drift apart.
constexpr int kBays = GarageManager::kBays;
// At 235 degrees the nose points towards negative x and negative z, the side on which the camera
// offset below also lies. Change one and the other needs another look.
constexpr float kCarYaw = 235;  // front three-quarters towards the camera
// From the front left, down the row: the next bays show on the right, further away.
const Vector3 kCameraOffset{-6.2f, 3.1f, -6.6f};
const Vector3 kLookAt{1.5f, 0.6f, 0.7f};

// The flag lives in a function static because the manager is given its address. It outlasts the
// scene, so its value carries over when the garage is built again.
BoolSO& DriveInteractive() {
    static BoolSO flag;
    return flag;
}

// The single source of a bay's place along x, with bay 0 at the origin. The hall's fittings and
// the manager's markers both use it, which keeps cars between their floor lines.
float BayX(int bay) {
    return float(bay) * GarageScene::kBaySpacing;
}

Transform* Marker(const std::string& name, Vector3 at, float yaw = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0, yaw, 0});
    return &object->transform();
}

void Hall() {
    engine::RenderSettings::ambientSkyColor = {0.62f, 0.64f, 0.7f, 1};
    engine::RenderSettings::ambientGroundColor = {0.32f, 0.3f, 0.28f, 1};
    GameObject* sun = GameObject::Create("Ceiling light");
    sun->transform().SetRotation(engine::Quat::Euler(62, -20, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.05f;

    GameObject* hall = GameObject::Create("Hall");
    hall->tag = "GaragePlane";
    Transform* h = &hall->transform();
    // The 16 is split evenly by centring on the row, so floor and walls reach 8 beyond the middle
    // of the first and the last bay.
    float length = BayX(kBays - 1) + 16, middle = BayX(kBays - 1) * 0.5f;
    SceneryProps::Solid(PrimitiveType::Cube, "Floor", h, {middle, -0.05f, 0}, {length, 0.1f, 22},
                        {0.36f, 0.37f, 0.39f, 1}, {0, 0, 0}, 0.35f);
    SceneryProps::Solid(PrimitiveType::Cube, "Back wall", h, {middle, 3, 5.5f}, {length, 6, 0.3f},
                        {0.78f, 0.76f, 0.7f, 1});
    // The wall's front face is at z = 5.35 and the stripe spans 5.275 to 5.325, so it stands just
    // clear of the wall and does not flicker against it. The bay signs use the same depth.
    SceneryProps::Solid(PrimitiveType::Cube, "Wall stripe", h, {middle, 1.2f, 5.3f}, {length, 0.35f, 0.05f},
                        {0.95f, 0.62f, 0.1f, 1});
    for (int bay = 0; bay < kBays; ++bay) {
        float x = BayX(bay);
        // Lines at 2.6 to both sides make a bay 5.2 wide. Their tops are 0.015 above the floor,
        // enough to be seen over it.
        for (float side : {-1.0f, 1.0f})
            SceneryProps::Solid(PrimitiveType::Cube, "Bay line", h, {x + side * 2.6f, 0.005f, -0.5f},
                                {0.12f, 0.02f, 7.5f}, {0.96f, 0.8f, 0.15f, 1});
        SceneryProps::Solid(PrimitiveType::Cube, "Lamp", h, {x, 5.2f, 0}, {2.6f, 0.12f, 0.5f},
                            {1, 0.98f, 0.9f, 1}, {0, 0, 0}, 0.9f);
        SceneryProps::Solid(PrimitiveType::Cube, "Bay sign", h, {x, 3.9f, 5.3f}, {1.2f, 0.7f, 0.05f},
                            {0.15f, 0.2f, 0.3f, 1});
        SceneryProps::Solid(PrimitiveType::Cylinder, "Tool chest", h, {x + 2.6f, 0.5f, 4.6f},
                            {0.6f, 0.5f, 0.6f}, {0.8f, 0.12f, 0.1f, 1});
    }
}

// A car under its cover: a soft dust sheet with a hem on the floor.
GameObject* Cover(int index) {
    GameObject* cover = GameObject::Create("Cover " + std::to_string(index + 1));
    Transform* t = &cover->transform();
    const Color sheet{0.2f, 0.27f, 0.42f, 1};
    // At 1.45 high and centred on 0.72, the sheet's lowest point just touches the floor. The hem
    // below fills the space under its curve, from 0 to 0.6.
    SceneryProps::Solid(PrimitiveType::Sphere, "Sheet", t, {0, 0.72f, 0}, {2.0f, 1.45f, 4.5f}, sheet,
                        {0, 0, 0}, 0.15f);
    SceneryProps::Solid(PrimitiveType::Cube, "Hem", t, {0, 0.3f, 0}, {1.95f, 0.6f, 4.2f},
                        Color(0.17f, 0.23f, 0.36f, 1));
    SceneryProps::Solid(PrimitiveType::Sphere, "Cabin", t, {0, 1.25f, -0.2f}, {1.5f, 0.7f, 2.2f},
                        Color(0.23f, 0.3f, 0.46f, 1));
    return cover;
}

// A bay that is not won still gets a holder, only an empty one, so Cars keeps one entry per bay
// and its indexes match the other lists.
GameObject* Car(int index, bool won) {
    GameObject* holder = GameObject::Create("Special car " + std::to_string(index + 1));
    // The built car keeps the address of the record passed here, so what FreshRecord returns has
    // to live at least as long as the car.
    if (won)
        CustomisedCar::Build(OfferCars::Model(index), OfferCars::FreshRecord(index), &holder->transform(),
                             false);
    return holder;
}

Transform* Canvas() {
    GameObject* canvas = HudLook::ScreenCanvas("Canvas");
    return &canvas->transform();
}

void Buttons(Transform* canvas, GarageManager* garage) {
    GameObject* header = L::Panel(canvas, "Header", {0.5f, 1}, {0, -140}, {560, 130}, L::kPanel, 40);
    L::Translated(&header->transform(), "Title", 47, "Garage", {0.5f, 0.5f}, {0, 2}, {520, 100}, 62);

    engine::Button* home = L::RoundButton(canvas, "HomeButton", {0, 1}, {110, -140}, 130, L::kBlue, "next");
    // Turned half round, the picture for "next" points back. The line relies on the button having
    // a child named "Icon", as the drive button's code does further down.
    home->transform().Find("Icon")->SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    home->onClick.Add(garage, [garage] { garage->home(); });

    engine::Button* customise = L::PillButton(canvas, "CustomizeButton", {0.5f, 0}, {-250, 260}, {440, 150},
                                              L::kOrange, 26, "Customize", "Body");
    customise->onClick.Add(garage, [garage] { garage->OpenModifiedScene(); });
    // The manager gets the button and its parts as well as the taps, so it can change how they
    // look. The text and icon are looked up by child name, so renaming those children breaks these
    // lines.
    garage->UpgradeButton = customise;
    garage->CustomizationText =
        customise->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    garage->CustomizationWhiteLine = ShowroomKit::Underline(&customise->transform(), 300);

    engine::Button* drive = L::PillButton(canvas, "DriveButton", {0.5f, 0}, {250, 260}, {440, 150}, L::kGreen,
                                          56, "Drive", "video");
    drive->onClick.Add(garage, [garage] { garage->GetRideCar(); });
    garage->garageDriveButton = drive;
    // A pointer to the shared flag, not a copy, so a change made through it is seen by whoever
    // else holds it.
    garage->garageDriveInteractive = &DriveInteractive();
    garage->DriveText = drive->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    garage->DriveWhiteLine = ShowroomKit::Underline(&drive->transform(), 300);
    GameObject* icon = drive->transform().Find("Icon")->gameObject();
    garage->VideoIcon = icon;
    garage->videoImage = icon->GetComponent<engine::Image>();

    // Has the drive button's x offset of 250 and sits above it: the button's middle is at 260 and
    // its height 150, so it ends near 335, below this text at 420.
    engine::Text* soon = L::Translated(canvas, "ComingSoonText", 71, "Coming soon", {0.5f, 0}, {250, 420},
                                       {440, 70}, 40, L::kGold);
    garage->ComingSoonText = soon->gameObject();
    L::Label(canvas, "SwipeHint", "< >", {0.5f, 0}, {0, 470}, {300, 80}, 54, Color(1, 1, 1, 0.7f));

    // Goes on the manager's own object, which is still inactive at this point, so the two become
    // active together.
    auto* green = garage->gameObject()->AddComponent<GreenScreenControl>();
    engine::Button* screen = L::RoundButton(canvas, "GreenScreenButton", {1, 1}, {-90, -140}, 90,
                                            Color(0.1f, 0.75f, 0.25f, 1), "outline");
    screen->onClick.Add(green, [green] { green->GreenControl(); });
}

}  // namespace

void GarageScene::Register() {
    engine::SceneManager::Register(kName, Build);
}

void GarageScene::Build() {
    GameData& data = GameAssets::Data();
    StartupScenes::CreateRunSingletons();
    Hall();
    Transform* pivot = ShowroomKit::CameraRig(kCameraOffset, kLookAt);
    AudioManager* audio = SceneAudio::Build();

    GameObject* managerObject = GameObject::Create("GarageManager");
    // Inactive while it is filled in, so the manager does not start with empty lists or missing
    // widgets. Anything it needs at its start has to be set before the last line of Build.
    managerObject->SetActive(false);
    auto* garage = managerObject->AddComponent<GarageManager>();
    garage->gameData = &data;
    garage->audioManager = audio;
    garage->camPivot = pivot;
    for (int i = 0; i < kBays; ++i) {
        // The size is tested first, so a saved list shorter than the row is not read past its end.
        // With two entries, bay 2 simply counts as not won.
        bool won = i < static_cast<int>(data.offerCarInfo.size()) && data.offerCarInfo[size_t(i)];
        float x = BayX(i);
        // One pass adds one entry to each of the five lists, so index i means the same bay in all
        // of them. The names count from 1, the lists from 0.
        garage->CamPoses.push_back(Marker("CamPos " + std::to_string(i + 1), {x, 0, 0}));
        // Car and cover markers share the car's yaw, so a cover lies along the car it hides; the
        // camera marker keeps a yaw of 0.
        garage->CarSlots.push_back(Marker("CarSlot " + std::to_string(i + 1), {x, 0, 0}, kCarYaw));
        garage->ClouthPositions.push_back(Marker("ClouthPos " + std::to_string(i + 1), {x, 0, 0}, kCarYaw));
        garage->Cars.push_back(Car(i, won));
        garage->Clouths.push_back(Cover(i));
    }
    // Runs after the manager exists, as the buttons capture it, and before it is activated, as it
    // also receives its widgets here.
    Buttons(Canvas(), garage);
    managerObject->SetActive(true);
}

}  // namespace content
