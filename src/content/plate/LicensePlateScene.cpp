/*
 * Registers and builds the number-plate hub: one camera, the yard, the car on sale, the keypad,
 * the sale panels, the tool shop and the gift meter. Build creates the objects and joins them by
 * plain pointers, so its order matters: the hub comes before the sale, the containers before the
 * keypad that receives them, and the cars before the plate's position can be read. The hub, the
 * sale and the shop share one GameData record and one audio manager. The plate view's angles and
 * lens are worked out once, from the plate's places before and after the roll.
 */
#include "content/plate/LicensePlateScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/SceneAudio.h"
#include "content/StartupScenes.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/AuctionPanels.h"
#include "content/car/CarKit.h"
#include "content/hud/HudLook.h"
#include "content/offers/GiftMeter.h"
#include "content/plate/PlateKeypad.h"
#include "content/plate/PlateStepView.h"
#include "content/plate/PlateYard.h"
#include "content/shop/ToolShopPanel.h"
#include "core/GameData.h"
#include "level/AudioManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "trading/AuctionManager.h"
#include "trading/LicensePlateManager.h"
#include "trading/LicensePurchaseManager.h"
#include "trading/ParkNewCamera.h"
#include "ui/DeveloperMode.h"
#include "ui/StringSO.h"
#include "upgrades/PhysicsShopManager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

constexpr float kRadians = 3.14159265f / 180;
constexpr float kPlateShare = 0.62f;  // of the screen's width, in the plate view
constexpr float kPlateLift = 1.7f;    // degrees the view looks below the plate, so it sits above the keypad

StringSO& RewardMoneyText() {
    // A function static, so the pointer the hub keeps stays valid, and each build of the scene
    // uses the same object.
    static StringSO text;
    return text;
}

Transform* Canvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    auto* screen = canvas->AddComponent<engine::RectTransform>();
    // The canvas takes the screen's size at the moment of building; a later change of size is not
    // followed here.
    screen->SetSizeDelta(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    screen->SetAnchoredPosition({0, 0});
    canvas->AddComponent<engine::Canvas>();
    return &canvas->transform();
}

std::shared_ptr<engine::PostProcessProfile> OffersBlur() {
    auto profile = std::make_shared<engine::PostProcessProfile>();
    profile->blurIterations = 3;
    profile->blurSpread = 1.5f;
    profile->tint = {0.82f, 0.84f, 0.9f, 1};
    return profile;
}

// The plate of the car on sale where the sale will announce it, before the roll.
Vector3 AnnouncedPlate(GameObject* cars, int carIndex) {
    // Relies on two layouts: child n of the cars is model n, and the plate is the model's last
    // child. A model without children falls back to the position of the cars' own object.
    Transform* model = cars->transform().GetChild(AuctionManager::ModelOfCar(carIndex));
    if (!model || model->childCount() == 0) return cars->transform().position();
    return model->GetChild(model->childCount() - 1)->position();
}

// The view angles and lens that frame the plate from where the plate camera will stand.
void FramePlate(ParkNewCamera* park, PlateStepView* view, Vector3 finalPlate, Vector3 announced) {
    Vector3 from = ParkNewCamera::ViewPoint(announced);
    float along = finalPlate.x - from.x, across = finalPlate.z - from.z;
    float distance = std::sqrt(along * along + across * across);
    // atan2 measures from the x axis while yaw 0 looks along z, hence the subtraction: a plate
    // straight ahead along x gives 90 - 0 = 90, and one along z gives 90 - 90 = 0.
    park->CameraNewRot = {kPlateLift, 90 - std::atan2(across, along) / kRadians, 0};
    // Sizes the view at the plate's distance so that 0.52 units take 62 percent of its width: 0.52
    // / 0.62 is about 0.84 across, and 1.49 high on a 1080 by 1920 screen. From 2 units away that
    // makes a vertical field of view of about 41 degrees. The distance ignores height and must be
    // above zero.
    float width = 0.52f / kPlateShare;
    float height =
        width * static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    view->plateFieldOfView = 2 * std::atan(height * 0.5f / distance) / kRadians;
}

Transform* MoneyChip(Transform* canvas) {
    GameObject* chip = L::Panel(canvas, "CrediChip", {1, 1}, {-150, -120}, {250, 84}, L::kPanel, 42);
    auto* coin =
        L::Node(&chip->transform(), "Coin", {0, 0.5f}, {40, 0}, {60, 60})->AddComponent<engine::Image>();
    coin->sprite = AuctionArt::Coin();
    coin->raycastTarget = false;
    return &chip->transform();
}

// The shortcut to the end of the game, and the plate camera's nudges.
void DeveloperButtons(Transform* canvas, LicensePurchaseManager* hub, ParkNewCamera* park) {
    L::RoundButton(canvas, "HileButton", {1, 0}, {-90, 1300}, 100, L::kOrange, "star")
        ->onClick.Add(hub, [hub] { hub->Hile(); });
    L::RoundButton(canvas, "CameraXButton", {1, 0}, {-90, 1180}, 90, L::kBlue, "next")
        ->onClick.Add(park, [park] { park->CameraSetButtonX(); });
    L::RoundButton(canvas, "CameraZButton", {1, 0}, {-90, 1070}, 90, L::kBlue, "skip")
        ->onClick.Add(park, [park] { park->CameraSetButtonZ(); });
}

// White over everything until the hub has set itself up, then fading out. Made after the hub, so
// it starts as the hub's own start-up would leave it: opaque, its fade waiting.
engine::Animator* FadePanel(Transform* canvas) {
    GameObject* panel = L::Stretched(canvas, "DarkPanel");
    auto* image = panel->AddComponent<engine::Image>();
    // The panel lets touches through even while it is opaque.
    image->raycastTarget = false;
    image->color = engine::Color(1, 1, 1, 1);
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->AddParameter("fade");
    // Alpha falls from 1 to 0 over 0.45 seconds, and the end callback then deactivates the panel,
    // so no invisible image stays over the screen.
    animator->OnBool(
        "fade", true, 0.45f, [image](float t) { image->color.a = 1 - t; },
        [panel] { panel->SetActive(false); });
    animator->SetBool("fade", true);
    animator->SetEnabled(false);
    return animator;
}

}  // namespace

void LicensePlateScene::Register() {
    engine::SceneManager::Register(kName, Build);
}

Transform* LicensePlateScene::Camera() {
    // The ambient colours are static render settings, not part of any object made here.
    engine::RenderSettings::ambientSkyColor = {0.62f, 0.66f, 0.76f, 1};
    engine::RenderSettings::ambientGroundColor = {0.32f, 0.3f, 0.27f, 1};
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 42;
    camera->farClipPlane = 400;
    camera->skyTopColor = {0.34f, 0.55f, 0.86f, 1};
    camera->skyHorizonColor = {0.78f, 0.84f, 0.9f, 1};
    cam->transform().SetPosition({-1.6f, 3.6f, -12.5f});
    cam->transform().LookAt({-1.2f, 0.5f, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(engine::Quat::Euler(46, 35, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    // This is the scene's one camera: Build hands it to the keypad, the ParkNewCamera and the
    // PlateStepView, so the wide view and the plate view move the same object.
    return &cam->transform();
}

// Already turned as on the spot: the sale names the plate's place before it turns the cars.
GameObject* LicensePlateScene::Cars(int carIndex, const engine::Quaternion& onSpot) {
    GameObject* cars = GameObject::Create("Cars");
    cars->transform().SetPosition({-kSlide, 0, 0});
    cars->transform().SetRotation(onSpot);
    int shown = AuctionManager::ModelOfCar(carIndex);
    // Only the model on sale is built as a car. The others are empty objects that keep child n in
    // step with model n, which AnnouncedPlate relies on. All of them start inactive, under a
    // parent that stands kSlide short of x = 0.
    for (int model = 0; model < AuctionManager::kModelCount; ++model) {
        GameObject* car = model == shown
                              ? CarKit::Build(model, CarLook::Wreck, &cars->transform())
                              : GameObject::Create("Car " + std::to_string(model), &cars->transform());
        car->SetActive(false);
    }
    return cars;
}

void LicensePlateScene::Build() {
    GameData& data = GameAssets::Data();
    StartupScenes::CreateRunSingletons();  // a hub opened directly still needs the run's values
    Transform* camera = Camera();
    AudioManager* audio = SceneAudio::Build();
    GameObject* finish = GameObject::Create("FinishPos");
    finish->transform().SetEulerAngles({0, 90, 0});
    PlateYard::Build(&finish->transform());
    Transform* canvas = Canvas();

    // The hub starts first: it reads the record the sale then presents.
    auto* hub = GameObject::Create("LicensePurchaseManager")->AddComponent<LicensePurchaseManager>();
    hub->gameData = &data;
    hub->audioManager = audio;
    hub->maximumLevelCount = kMaximumLevelCount;
    hub->rewardMoneyText = &RewardMoneyText();
    hub->firstScene = StartupScenes::kFirstScene;

    // These three start as empty containers: the keypad needs them for its menu items now, and the
    // shop and the gift meter are built into them further down.
    GameObject* gift = L::Node(canvas, "GiftBox", {1, 1}, {-140, -330}, {220, 220});
    GameObject* side = L::Node(canvas, "SideButtons", {0, 0}, {110, 1290}, {160, 320});
    GameObject* upgrade = L::Node(canvas, "UpgradeArea", {0, 0}, {130, 1560}, {240, 240});
    hub->giftBox = gift;

    auto* plates = GameObject::Create("LicensePlateManager")->AddComponent<LicensePlateManager>();
    plates->gamedata = &data;
    PlateKeypad::Wiring wiring;
    wiring.canvas = canvas;
    wiring.camera = camera;
    wiring.audio = audio;
    wiring.backgroundSound = audio ? audio->otherSource : nullptr;
    wiring.menuItems = {gift, side, upgrade};
    wiring.plates = plates;
    PlateKeypad::Built keypad = PlateKeypad::Build(wiring);

    GameObject* volume = GameObject::Create("BlurPostVolume");
    // The volume is given no profile here; the plate manager holds both the volume and the blur
    // profile.
    plates->BlurPostVolume = volume->AddComponent<engine::PostProcessVolume>();
    plates->BlurPostProfile = OffersBlur();
    auto* park = GameObject::Create("ParkNewCamera")->AddComponent<ParkNewCamera>();
    park->PlateCamera = camera;
    auto* view = GameObject::Create("PlateStepView")->AddComponent<PlateStepView>();
    view->keypad = keypad.keypad;
    view->carCard = keypad.carCard;
    view->camera = camera->gameObject()->GetComponent<engine::Camera>();

    auto* sale = GameObject::Create("AuctionManager")->AddComponent<AuctionManager>();
    sale->gameData = &data;
    sale->audioManager = audio;
    sale->cars = Cars(data.currentCarID, finish->transform().rotation());
    sale->finishPos = &finish->transform();
    sale->avatars = AuctionArt::Portraits();
    AuctionPanels::Build(canvas, sale);
    // The cars stand at x = -4 now, so the plate ends up at its announced place plus kSlide along
    // x. The camera's standing point comes from the announced place, its aim from the final one.
    Vector3 announced = AnnouncedPlate(sale->cars, data.currentCarID);
    FramePlate(park, view, announced + Vector3(kSlide, 0, 0), announced);

    // Read only after AuctionPanels::Build has worked on the sale; nothing above that call sets
    // totalMoney.
    hub->moneyText = sale->totalMoney;
    Transform* chip = MoneyChip(canvas);
    hub->crediText = L::Label(chip, "Credi", "", {0.5f, 0.5f}, {28, 2}, {170, 70}, 40, L::kGold);

    ToolShopPanel::Places places;
    places.panelLayer = &L::Stretched(canvas, "ShopLayer")->transform();
    places.shopButton = &upgrade->transform();
    places.sideButtons = &side->transform();
    places.audio = audio;
    places.data = &data;
    // The shop gets the addresses of the hub's own numbers, not copies, so the hub must outlive
    // the panel. The refresh callback makes the hub run its two imports again.
    places.balance.credi = &hub->Credi;
    places.balance.levelRewardMoney = &hub->levelRewardMoney;
    places.balance.refresh = [hub] {
        hub->CrediImport();
        hub->ImportInfo();
    };
    hub->physicsMan = ToolShopPanel::Build(places);
    if (DeveloperMode::enabled()) DeveloperButtons(canvas, hub, park);
    // The hub and the plate manager share this one gift meter.
    hub->offerGift = GiftMeter::Build(&gift->transform(), &data);
    plates->OfferGiftController = hub->offerGift;
    hub->anm_darkPanel = FadePanel(canvas);
}

}  // namespace content
