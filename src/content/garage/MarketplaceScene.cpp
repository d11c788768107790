/*
 * Builds the showroom where cars are bought. The scene manager is given Build, which sets up the
 * hall, the camera rig and the audio, then creates a MarketManager and fills its fields with the
 * cars, their price-list numbers and the screen widgets. A car's model, its reference component
 * and its owned badge go back to one shared record. Buying and choosing a car are left to the
 * manager, which stays inactive until the wiring is done.
 */
#include "content/garage/MarketplaceScene.h"

#include <string>

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/garage/CustomisedCar.h"
#include "content/garage/MarketCars.h"
#include "content/garage/OwnedBadge.h"
#include "content/garage/ShowroomKit.h"
#include "content/hud/HudLook.h"
#include "content/purchase/SceneryProps.h"
#include "core/GameData.h"
#include "garage/D_ModifiedCarReferences.h"
#include "garage/MarketManager.h"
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
#include "ui/WorldAnchoredLabel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using L = HudLook;

namespace {

constexpr int kCars = MarketCars::kCount;
constexpr float kCarYaw = 235;  // front three-quarters towards the camera
const Vector3 kCameraOffset{-6.0f, 3.0f, -6.8f};
const Vector3 kLookAt{1.4f, 0.7f, 0.6f};
constexpr Vector2 kMiddle{0.5f, 0.5f};

// One flag for the whole run: the manager is given its address, so it must outlive the scene, and
// its value carries over from one visit to the next.
BoolSO& DriveInteractive() {
    static BoolSO flag;
    return flag;
}

// Cars stand in a row along x from 0, so car 4 is at 24. Podiums, lamps and cars take their place
// from here and so stay lined up.
float CarX(int car) {
    return float(car) * MarketplaceScene::kCarSpacing;
}

// The hall is sized from the row, with 9 to spare beyond the first and the last car. Five cars end
// at x = 24, which gives a length of 42 about a middle of 12, so the floor runs from -9 to 33.
void Showroom() {
    engine::RenderSettings::ambientSkyColor = {0.66f, 0.68f, 0.74f, 1};
    engine::RenderSettings::ambientGroundColor = {0.34f, 0.32f, 0.3f, 1};
    GameObject* sun = GameObject::Create("Showroom light");
    sun->transform().SetRotation(engine::Quat::Euler(58, -25, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;

    GameObject* room = GameObject::Create("Showroom");
    room->tag = "GaragePlane";
    Transform* r = &room->transform();
    float length = CarX(kCars - 1) + 18, middle = CarX(kCars - 1) * 0.5f;
    SceneryProps::Solid(PrimitiveType::Cube, "Floor", r, {middle, -0.05f, 0}, {length, 0.1f, 24},
                        {0.82f, 0.83f, 0.85f, 1}, {0, 0, 0}, 0.55f);
    SceneryProps::Solid(PrimitiveType::Cube, "Back wall", r, {middle, 3.5f, 6}, {length, 7, 0.3f},
                        {0.16f, 0.2f, 0.3f, 1});
    // Stands just clear of the wall: the back of the band is at z 5.825 and the face of the wall
    // at 5.85, so the two surfaces don't flicker into each other.
    SceneryProps::Solid(PrimitiveType::Cube, "Window band", r, {middle, 4.2f, 5.8f}, {length, 1.6f, 0.05f},
                        {0.55f, 0.75f, 0.95f, 1}, {0, 0, 0}, 0.8f);
    for (int car = 0; car < kCars; ++car) {
        float x = CarX(car);
        SceneryProps::Solid(PrimitiveType::Cylinder, "Podium", r, {x, 0.03f, 0}, {5.2f, 0.06f, 5.2f},
                            {0.22f, 0.23f, 0.27f, 1}, {0, 0, 0}, 0.7f);
        SceneryProps::Solid(PrimitiveType::Cylinder, "Podium ring", r, {x, 0.02f, 0}, {5.5f, 0.04f, 5.5f},
                            {0.96f, 0.75f, 0.15f, 1});
        SceneryProps::Solid(PrimitiveType::Cube, "Spot lamp", r, {x, 6.2f, 0}, {2.2f, 0.12f, 0.6f},
                            {1, 0.98f, 0.92f, 1}, {0, 0, 0}, 0.9f);
    }
}

// The price sign over a car: a board in the world carrying a screen-space canvas, so the price
// stays crisp ("PriceTag" → "Canvas" → "PriceText").
engine::Text* PriceSign(Transform* car, D_ModifiedCarReferences* reference) {
    GameObject* tag = GameObject::Create("PriceTag", car);
    tag->transform().SetLocalPosition({0, 2.5f, 0});
    GameObject* canvasObject = GameObject::Create("Canvas", &tag->transform());
    canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({340, 120});
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1;
    auto* follow = canvasObject->AddComponent<WorldAnchoredLabel>();
    follow->referenceDistance = 9;
    follow->minScale = 0.5f;
    follow->maxScale = 1.1f;
    GameObject* board =
        L::Panel(&canvasObject->transform(), "Board", kMiddle, {0, 0}, {320, 104}, L::kPanel, 30);
    // The sign lies over the 3D view, so its images are taken out of touch handling; otherwise a
    // tap or swipe that begins on one would end there.
    for (engine::Image* image : board->GetComponentsInChildren<engine::Image>()) image->raycastTarget = false;
    engine::Text* price =
        L::Label(&board->transform(), "PriceText", "$0", kMiddle, {0, 2}, {300, 90}, 56, L::kGold);
    GameObject* ribbon =
        L::Panel(&canvasObject->transform(), "OwnedRibbon", kMiddle, {0, -86}, {260, 70}, L::kGreen, 30);
    L::Icon(&ribbon->transform(), "Check", "check", kMiddle, {-86, 0}, 44, L::kWhite);
    L::Translated(&ribbon->transform(), "Text", 35, "Owned", kMiddle, {26, 2}, {180, 60}, 38);
    for (engine::Image* image : ribbon->GetComponentsInChildren<engine::Image>())
        image->raycastTarget = false;
    ribbon->SetActive(false);
    // The badge sits on the tag rather than on the hidden ribbon, and can reach the car's record
    // through the reference it is given.
    auto* badge = tag->AddComponent<OwnedBadge>();
    badge->car = reference;
    badge->ribbon = ribbon;
    return price;
}

GameObject* Car(int index) {
    GameObject* holder = GameObject::Create("Market car " + std::to_string(index + 1));
    holder->transform().SetPosition({CarX(index), 0.06f, 0});
    holder->transform().SetEulerAngles({0, kCarYaw, 0});
    // Must stay a reference: the model is built from this record and the car's reference component
    // keeps its address, so a local copy would split the two and dangle once this function
    // returns.
    ModifiedData& record = MarketCars::FreshRecord(index);
    CustomisedCar::Build(MarketCars::Model(index), record, &holder->transform(), false);
    auto* reference = holder->AddComponent<D_ModifiedCarReferences>();
    reference->modifiedData = &record;
    reference->priceText = PriceSign(&holder->transform(), reference);
    return holder;
}

Transform* Canvas() {
    GameObject* canvas = HudLook::ScreenCanvas("Canvas", 5);
    return &canvas->transform();
}

// Finds the label by name, so the button needs a child called "Text" with a Text component on it.
engine::Text* Caption(engine::Button* button) {
    return button->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
}

// Shown for a moment after a purchase; it never takes a touch.
GameObject* WinEffect(Transform* canvas) {
    GameObject* effect = L::Panel(canvas, "WinEffect", kMiddle, {0, 380}, {620, 180}, L::kGreen, 60);
    L::Icon(&effect->transform(), "Check", "check", kMiddle, {-200, 0}, 110, L::kWhite);
    L::Translated(&effect->transform(), "Text", 35, "Owned", kMiddle, {60, 2}, {380, 120}, 76);
    for (engine::Image* image : effect->GetComponentsInChildren<engine::Image>())
        image->raycastTarget = false;
    effect->SetActive(false);
    return effect;
}

// Creates the screen widgets and stores those the manager works with in its fields. Drive gets its
// click handler here, while home, buy and customise are handed over as buttons without one.
void Buttons(Transform* canvas, MarketManager* market) {
    GameObject* header = L::Panel(canvas, "Header", {0.5f, 1}, {0, -140}, {560, 130}, L::kPanel, 40);
    L::Translated(&header->transform(), "Title", 55, "Marketplace", kMiddle, {0, 2}, {520, 100}, 58);
    GameObject* money = L::Panel(canvas, "MoneyBar", {0.5f, 1}, {0, -290}, {400, 100}, L::kPanel, 40);
    market->txt_Money =
        L::Label(&money->transform(), "MoneyText", "$0", kMiddle, {0, 2}, {380, 84}, 50, L::kGold);

    engine::Button* home = L::RoundButton(canvas, "HomeButton", {0, 1}, {110, -140}, 130, L::kBlue, "next");
    // Turns the "next" icon half round so that it points back.
    home->transform().Find("Icon")->SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    market->btn_Home = home;

    // Shares its row with the next two buttons: it spans x -260 to 260, customise -470 to -30 and
    // drive 30 to 470, so it would cover part of both if they were shown together.
    engine::Button* buy =
        L::PillButton(canvas, "BuyCarButton", {0.5f, 0}, {0, 260}, {520, 160}, L::kGreen, 34, "Buy", "check");
    market->btn_BuyCar = buy;
    market->BuyText = Caption(buy);
    market->BuyButtonWhiteLine = ShowroomKit::Underline(&buy->transform(), 340);

    engine::Button* customise = L::PillButton(canvas, "CustomizeButton", {0.5f, 0}, {-250, 260}, {440, 150},
                                              L::kOrange, 26, "Customize", "Body");
    market->btn_Modified = customise;
    market->CustomizationText = Caption(customise);
    market->CustomizationWhiteLine = ShowroomKit::Underline(&customise->transform(), 300);

    engine::Button* drive = L::PillButton(canvas, "DriveButton", {0.5f, 0}, {250, 260}, {440, 150}, L::kGreen,
                                          56, "Drive", "video");
    // The pointer is captured by value, since a tap comes long after this function has returned.
    drive->onClick.Add(market, [market] { market->GetRideCar(); });
    market->btn_Drives = drive->gameObject();
    market->driveButs = drive;
    market->driveButInt = &DriveInteractive();
    market->DriveText = Caption(drive);
    market->DriveWhiteLine = ShowroomKit::Underline(&drive->transform(), 300);

    engine::Text* soon = L::Translated(canvas, "ComingSoonText", 71, "Coming soon", {0.5f, 0}, {250, 420},
                                       {440, 70}, 40, L::kGold);
    market->drive_ComingSoon = soon->gameObject();
    L::Label(canvas, "SwipeHint", "< >", {0.5f, 0}, {0, 470}, {300, 80}, 54,
             Color(0.15f, 0.18f, 0.25f, 0.8f));
    market->winEffect = WinEffect(canvas);
}

}  // namespace

void MarketplaceScene::Register() {
    engine::SceneManager::Register(kName, Build);
}

void MarketplaceScene::Build() {
    GameData& data = GameAssets::Data();
    StartupScenes::CreateRunSingletons();
    Showroom();
    Transform* pivot = ShowroomKit::CameraRig(kCameraOffset, kLookAt);
    AudioManager* audio = SceneAudio::Build();

    GameObject* managerObject = GameObject::Create("MarketManager");
    // Inactive while its fields are filled, so that switching it on at the end happens with cars,
    // price lists and widgets in place.
    managerObject->SetActive(false);
    auto* market = managerObject->AddComponent<MarketManager>();
    market->gameData = &data;
    market->audioManager = audio;
    market->cameraPrivot = pivot;
    // The two lists run in step: entry i of both belongs to car i, so a car added to or left out
    // of one must be matched in the other.
    for (int i = 0; i < kCars; ++i) {
        market->cars.push_back(Car(i));
        market->modifiedPriceDataIndex.push_back(MarketCars::PriceList(i));
    }
    Buttons(Canvas(), market);
    managerObject->SetActive(true);
}

}  // namespace content
