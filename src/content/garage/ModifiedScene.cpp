/*
 * Builds the customisation scene around a single car. Build reads the saved car number, turns it
 * into an offer car or a marketplace car, puts that car on the stand and gives the manager the
 * matching price lists. TopBar and Shop then create the widgets and write them straight into the
 * manager's fields, so the manager has to exist before both. Exit and bonus money get their click
 * handlers here; the buttons in the shop sheet do not.
 */
#include "content/garage/ModifiedScene.h"

#include <algorithm>
#include <string>

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/garage/CustomisedCar.h"
#include "content/garage/MarketCars.h"
#include "content/garage/OfferCars.h"
#include "content/hud/HudLook.h"
#include "content/purchase/SceneryProps.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "garage/ModifiedManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using L = HudLook;

namespace {

constexpr float kStandYaw = -38;  // the right side and the front towards the camera
const Vector3 kCameraAt{3.3f, 3.4f, 7.6f};
constexpr Vector2 kMiddle{0.5f, 0.5f};

void Studio() {
    engine::RenderSettings::ambientSkyColor = {0.6f, 0.63f, 0.7f, 1};
    engine::RenderSettings::ambientGroundColor = {0.3f, 0.28f, 0.27f, 1};
    GameObject* key = GameObject::Create("Key light");
    key->transform().SetRotation(engine::Quat::Euler(50, 205, 0));
    key->AddComponent<engine::Light>()->intensity = 1.1f;
    GameObject* room = GameObject::Create("Studio");
    room->tag = "GaragePlane";
    Transform* r = &room->transform();
    SceneryProps::Solid(PrimitiveType::Cube, "Floor", r, {0, -0.05f, 0}, {30, 0.1f, 30},
                        {0.3f, 0.31f, 0.34f, 1}, {0, 0, 0}, 0.4f);
    SceneryProps::Solid(PrimitiveType::Cube, "Backdrop", r, {0, 4, -9}, {30, 8, 0.2f},
                        {0.2f, 0.24f, 0.32f, 1});
}

// Ring and deck are children of the stand, and the car is added under it later, so turning this
// one transform turns them together. The ring is wider and lower, which leaves a yellow rim around
// the deck.
Transform* Stand() {
    GameObject* stand = GameObject::Create("Stand");
    stand->transform().SetEulerAngles({0, kStandYaw, 0});
    Transform* s = &stand->transform();
    SceneryProps::Solid(PrimitiveType::Cylinder, "Ring", s, {0, 0.04f, 0}, {6.2f, 0.04f, 6.2f},
                        {0.93f, 0.72f, 0.16f, 1});
    SceneryProps::Solid(PrimitiveType::Cylinder, "Deck", s, {0, 0.06f, 0}, {5.9f, 0.06f, 5.9f},
                        {0.2f, 0.21f, 0.24f, 1}, {0, 0, 0}, 0.6f);
    return s;
}

void Camera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    // Field of view and focus come from the manager's own constants, so a change to its home view
    // moves this camera too.
    camera->fieldOfView = ModifiedManager::kHomeFov;
    cam->transform().SetPosition(kCameraAt);
    Vector3 focus = ModifiedManager::kHomeFocus;
    cam->transform().LookAt({focus.x, focus.y - 0.05f, focus.z});
    // What the markers' line of sight must reach to show.
    cam->AddComponent<engine::SphereCollider>()->radius = 0.3f;
}

Transform* Canvas() {
    GameObject* canvas = HudLook::ScreenCanvas("Canvas", 5);
    return &canvas->transform();
}

// Starts without a sprite, and takes no touches, which leaves taps on the picture to the preview
// button.
engine::Image* Picture(Transform* parent, const char* name, Vector2 position, float size) {
    GameObject* object = L::Node(parent, name, kMiddle, position, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// An invisible button over the item's picture: tapping the picture tries the variant on.
void PreviewButton(Transform* item, int index) {
    GameObject* object =
        L::Node(item, "PreviewButton " + std::to_string(index), kMiddle, {0, 40}, {130, 130});
    auto* face = object->AddComponent<engine::Image>();
    // Too faint to see, yet still the image that takes the tap.
    face->color = Color(1, 1, 1, 0.01f);
    face->raycastTarget = true;
    object->AddComponent<engine::Button>()->targetGraphic = face;
}

// Video items get a blue "Free" button, the others a green "Buy" one. The price tables hold 0 at
// items 3 and 6 to go with this, so the manager's test and those tables have to change together.
// The item's index is carried in the object's name, as on the preview button.
void BuyButton(Transform* item, int index) {
    bool video = ModifiedManager::IsVideoItem(index);
    engine::Image* face = L::Box(item, "BuyButton " + std::to_string(index), kMiddle, {0, -95}, {126, 66},
                                 video ? L::kBlue : L::kGreen, 30);
    face->raycastTarget = true;
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    Transform* b = &face->transform();
    L::Icon(b, "tik", "check", kMiddle, {0, 0}, 46, L::kWhite)->gameObject()->SetActive(false);
    if (video) {
        L::Icon(b, "Video", "video", kMiddle, {-30, 0}, 36, L::kWhite);
        L::Translated(b, "Text", 38, "Free", kMiddle, {18, 2}, {70, 44}, 26);
    } else {
        // This label is called "image", while the video one is called "Text", so a lookup by name
        // has to know both.
        L::Translated(b, "image", 34, "Buy", kMiddle, {0, 2}, {110, 44}, 28);
    }
}

}  // namespace

void ModifiedScene::TopBar(Transform* canvas, ModifiedManager* manager) {
    engine::Button* exit = L::RoundButton(canvas, "ExitButton", {0, 1}, {110, -140}, 130, L::kBlue, "next");
    exit->transform().Find("Icon")->SetLocalRotation(engine::Quat::Euler(0, 0, 180));
    exit->onClick.Add(manager, [manager] { manager->ExitButton(); });
    manager->exitHomeButton = exit->gameObject();

    GameObject* money = L::Panel(canvas, "MoneyBar", {0.5f, 1}, {0, -140}, {400, 110}, L::kPanel, 40);
    manager->moneyText =
        L::Label(&money->transform(), "MoneyText", "$0", kMiddle, {0, 2}, {380, 90}, 54, L::kGold);

    engine::Button* bonus = L::PillButton(canvas, "BonusMoneyButton", {1, 1}, {-190, -140}, {320, 110},
                                          L::kGreen, 0, "+$0", "video");
    bonus->onClick.Add(manager, [manager] { manager->CallCarModified(); });
    manager->rewardMoneyButton = bonus;
    manager->rewardMoneyText = bonus->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    engine::Text* used = L::Label(canvas, "LockText", "", {1, 1}, {-190, -225}, {320, 50}, 30, L::kWhite);
    used->gameObject()->SetActive(false);
    manager->lockTexts.push_back(used);

    engine::Text* win = L::Label(canvas, "WinMoneyText", "", kMiddle, {0, 300}, {800, 160}, 110, L::kGold);
    win->gameObject()->SetActive(false);
    manager->rWinMoneyText = win;

    // Takes up the same part of the screen as the shop sheet, so just one of the two can be read
    // at a time.
    GameObject* tutorial = L::Panel(canvas, "Tutorial", {0.5f, 0}, {0, 420}, {900, 130}, L::kPanel, 44);
    L::Translated(&tutorial->transform(), "Text", 72, "Tap a marker to customise a part", kMiddle, {0, 2},
                  {860, 110}, 44);
    manager->pnl_Tutorial = tutorial;
}

// Lays out the sheet with a header, a close button and a row of items built alike. The header and
// the prices start empty because they depend on the part whose variants are shown.
void ModifiedScene::Shop(Transform* canvas, ModifiedManager* manager) {
    GameObject* sheet = L::Panel(canvas, "ShopPanel", {0.5f, 0}, {0, 300}, {1060, 520}, L::kPanel, 48);
    Transform* s = &sheet->transform();
    manager->headerText = L::Label(s, "Header", "", {0.5f, 1}, {-40, -56}, {800, 80}, 54);
    engine::Button* close = L::RoundButton(s, "CloseShopButton", {1, 1}, {-66, -60}, 96, L::kRed, "close");
    manager->btn_CloseShop = close;
    GameObject* row = L::Node(s, "Items", {0.5f, 0}, {0, 210}, {1036, 330});
    for (int i = 0; i < ModifiedManager::kItems; ++i) {
        // Centres the row on item 3, so seven items run from -438 over 0 to 438. The step of 146
        // leaves a gap of 8 between items 138 wide. With another item count the 3 has to change as
        // well.
        float x = (float(i) - 3) * 146;
        GameObject* item =
            L::Node(&row->transform(), "Item " + std::to_string(i), kMiddle, {x, 0}, {138, 320});
        Transform* t = &item->transform();
        engine::Image* back = L::Box(t, "Background", kMiddle, {0, 30}, {136, 250}, L::kWhite, 22);
        back->raycastTarget = false;
        Picture(t, "Image", {0, 60}, 118);
        L::Label(t, "PriceText", "", kMiddle, {0, -30}, {136, 44}, 30, L::kInk);
        PreviewButton(t, i);
        BuyButton(t, i);
    }
    // The manager gets the row alone, so the items and what is in them have to be reached through
    // their order or names; keep both in mind when changing the children built above.
    manager->Items = &row->transform();
    manager->pnl_Shop = sheet;
}

void ModifiedScene::Register() {
    engine::SceneManager::Register(kName, Build);
}

void ModifiedScene::Build() {
    GameData& data = GameAssets::Data();
    StartupScenes::CreateRunSingletons();
    Studio();
    Camera();
    AudioManager* audio = SceneAudio::Build();

    // The manager first: the spots ask it for their prices when they start.
    GameObject* managerObject = GameObject::Create("ModifiedManager");
    auto* manager = managerObject->AddComponent<ModifiedManager>();
    manager->gameData = &data;
    manager->audioManager = audio;
    manager->stand = Stand();

    // Numbers 0-5 are the offer cars, the marketplace cars follow.
    constexpr int kCars = OfferCars::kCount + MarketCars::kCount;
    // A stored number outside the range is moved to the nearest car. With six offer cars, 5 is the
    // last of them and 8 is marketplace car 8 - 6 = 2, model 31.
    int car = std::clamp(engine::PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo), 0, kCars - 1);
    bool market = car >= OfferCars::kCount;
    int index = market ? car - OfferCars::kCount : car;
    // Both price sets number their lists from 0 within their own group, so it is index, not car,
    // that matches a list here.
    manager->modifiedPriceData = market ? &MarketCars::Prices() : &OfferCars::Prices();
    // There is a slot for each car number but just the chosen car is built, so the other slots
    // stay null and code walking this list must skip them.
    manager->cars.assign(kCars, nullptr);
    // The stand set above becomes the parent, so it has to exist by now. FreshRecord puts the
    // record back to stock parts each time the scene is built.
    CustomisedCar::Built built =
        market ? CustomisedCar::Build(MarketCars::Model(index), MarketCars::FreshRecord(index),
                                      manager->stand, true)
               : CustomisedCar::Build(OfferCars::Model(index), OfferCars::FreshRecord(index), manager->stand,
                                      true);
    built.car->SetActive(false);  // the manager shows the car it is given
    manager->cars[size_t(car)] = built.car;

    Transform* canvas = Canvas();
    TopBar(canvas, manager);
    Shop(canvas, manager);
}

}  // namespace content
