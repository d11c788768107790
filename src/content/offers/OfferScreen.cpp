/*
 * Builds the gift and car offer over a level's HUD and hooks it to a OneTimeOffersManage
 * component, which receives pointers to the parts and is returned to the caller. Build creates
 * that component first, because the panel builders write into it and the offer panel reads the car
 * number back from it. The gift panel is left active, while the offer panel, the confetti and the
 * refuse button start inactive. CarOfScene stands apart: it parses the car number out of a scene
 * name.
 */
#include "content/offers/OfferScreen.h"

#include <cmath>
#include <string>

#include "content/GameAssets.h"
#include "content/auction/AuctionArt.h"
#include "content/auction/Spinner.h"
#include "content/car/CarKit.h"
#include "content/hud/HudLook.h"
#include "content/offers/ConfettiRain.h"
#include "content/offers/OfferArt.h"
#include "content/offers/OfferShowcase.h"
#include "core/GameData.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "platform/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "trading/OneTimeOffersManage.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kLockedFill = 0.6f;  // the box fills the rest of the way as it unlocks

// Centres a sprite in its parent at an offset and fits it inside `size` without stretching. It
// ignores raycasts, so a picture that overlaps a button does not take its touches.
Image* Picture(engine::Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
               Vector2 at, Vector2 size, Color color = Color(1, 1, 1, 1)) {
    GameObject* object = L::Node(parent, name, kMiddle, at, size);
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Scatters 30 bits over a 1080 by 1920 area round the middle. The fixed steps with fmod look
// random but give the same layout on every build: bit 8 gets x = 1096 mod 1080 - 540 = -524 and y
// = 2488 mod 1920 - 960 = -392.
GameObject* Confetti(engine::Transform* parent) {
    GameObject* rain = L::Stretched(parent, "Confetti");
    const Color colors[] = {L::kGold, L::kRed, L::kBlue, L::kGreen, L::kOrange, Color(0.8f, 0.4f, 1, 1)};
    for (int i = 0; i < 30; ++i) {
        float x = std::fmod(137.0f * static_cast<float>(i), 1080.0f) - 540;
        float y = std::fmod(311.0f * static_cast<float>(i), 1920.0f) - 960;
        Image* bit = L::Box(&rain->transform(), "Bit", kMiddle, {x, y}, {22, 34}, colors[i % 6], 4);
        bit->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
    }
    rain->AddComponent<ConfettiRain>();
    rain->SetActive(false);
    return rain;
}

}  // namespace

// The prefix must stand at the very start and only digits may follow it: "RewardLevel3b" gives 0
// because of the b. The bare prefix and a number outside 1 to kOfferCarCount give 0 as well.
int OfferScreen::CarOfScene(const std::string& scene) {
    const std::string prefix = "RewardLevel";
    if (scene.rfind(prefix, 0) != 0 || scene.size() == prefix.size()) return 0;
    int car = 0;
    for (size_t i = prefix.size(); i < scene.size(); ++i) {
        // The bound is tested before the next digit is added, so car is at most 1000 here and at
        // most 10009 after the step; a long run of digits cannot overflow the int.
        if (scene[i] < '0' || scene[i] > '9' || car > 1000) return 0;
        car = car * 10 + (scene[i] - '0');
    }
    return car >= 1 && car <= GameData::kOfferCarCount ? car : 0;
}

OneTimeOffersManage* OfferScreen::Build(const LevelHud::Parts& hud, int carID, int carModel) {
    GameObject* canvas = hud.canvas;
    // Without a bar nothing is hidden and levelBarCG is not set. A bar that exists must have a
    // parent, since the parent is the object that gets hidden.
    GameObject* levelBar = hud.bar ? hud.bar->transform().parent()->gameObject() : nullptr;
    GameObject* root = L::Stretched(&canvas->transform(), "OfferScreen");
    auto* offer = root->AddComponent<OneTimeOffersManage>();
    offer->carID = carID;
    offer->gameData = &GameAssets::Data();
    offer->audioManager = hud.audio;
    if (levelBar) {
        auto* group = levelBar->GetComponent<engine::CanvasGroup>();
        // An existing CanvasGroup is reused, so the alpha set here and the group the offer holds
        // belong together.
        if (!group) group = levelBar->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;  // the bar comes back with the restoration
        offer->levelBarCG = group;
    }
    L::Dim(&root->transform(), "Dim", 0.15f);
    GiftPanel(offer, root);
    OfferPanel(offer, root);
    offer->confetti = Confetti(&root->transform());
    GameObject* car = CarKit::Build(carModel, CarLook::Restored);
    car->transform().SetPosition({0, 0.12f, 0});
    car->transform().SetEulerAngles({0, 200, 0});
    car->AddComponent<OfferShowcase>()->offer = offer;
    return offer;
}

void OfferScreen::GiftPanel(OneTimeOffersManage* offer, GameObject* root) {
    GameObject* panel = L::Stretched(&root->transform(), "GiftPanel");
    L::Dim(&panel->transform(), "Dark", 0.55f);
    offer->GiftPanel = panel;
    GameObject* ribbon =
        L::Panel(&panel->transform(), "Ribbon", {0.5f, 1}, {0, -330}, {760, 140}, L::kRed, 30);
    L::Translated(&ribbon->transform(), "Title", 64, "SURPRISE!", kMiddle, {0, 4}, {700, 110}, 80);
    GameObject* box = L::Node(&panel->transform(), "Box", kMiddle, {0, 60}, {620, 620});
    Picture(&box->transform(), "Rays", OfferArt::Rays(), {0, 0}, {980, 980})
        ->gameObject()
        ->AddComponent<Spinner>()
        ->degreesPerSecond = 18;
    // Two copies of one sprite share the same place and size: a dark one shown whole, and a
    // full-colour one that shows only its lower 60 percent. Raising the fill amount uncovers the
    // box from the bottom up, so both sizes must stay equal.
    Picture(&box->transform(), "Locked", OfferArt::GiftBox(), {0, 0}, {520, 520},
            Color(0.28f, 0.3f, 0.38f, 1));
    Image* fill = Picture(&box->transform(), "Fill", OfferArt::GiftBox(), {0, 0}, {520, 520});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Vertical;
    fill->fillOrigin = Image::Bottom;
    fill->SetFillAmount(kLockedFill);
    offer->lockedGiftBox = fill;

    GameObject* sparkles = L::Node(&box->transform(), "OpenParticle", kMiddle, {0, 0}, {620, 620});
    const Vector2 spots[] = {{-300, 230}, {280, 260}, {-320, -160}, {310, -140}, {0, 340}, {-60, -330}};
    for (Vector2 at : spots)
        L::Icon(&sparkles->transform(), "Star", "star", kMiddle, at, 90, L::kGold)
            ->gameObject()
            ->AddComponent<Spinner>()
            ->degreesPerSecond = 120;
    sparkles->SetActive(false);
    offer->openGiftParticle = sparkles;

    GameObject* chip =
        L::Panel(&panel->transform(), "PercentChip", kMiddle, {0, -340}, {300, 110}, L::kRed, 55);
    offer->percentText = L::Label(&chip->transform(), "Percent", "%80", kMiddle, {0, 2}, {280, 96}, 72);

    // The box pops open: a springy swell with a shake.
    auto* anim = box->AddComponent<engine::Animator>();
    // The scale goes from 1 to 1.22, passing beyond that on the way because OutBack overshoots.
    // The tilt fades with 1 - t, so the box ends upright: at t = 0.5 it is about 3.2 degrees. The
    // lambda's plain pointer stays valid because the animator sits on the box itself.
    anim->OnBool("open", true, 0.7f, [box](float t) {
        float s = 1 + 0.22f * engine::EaseCurve::Evaluate(engine::Ease::OutBack, t);
        box->transform().SetLocalScale({s, s, 1});
        box->transform().SetLocalEulerAngles({0, 0, std::sin(t * 40) * 7 * (1 - t)});
    });
    // The flag is set first and the animator then switched off, so the opening is prepared but
    // does not play until the animator is enabled.
    anim->SetBool("open", true);
    anim->SetEnabled(false);
    offer->anim = anim;
}

void OfferScreen::OfferPanel(OneTimeOffersManage* offer, GameObject* root) {
    GameObject* panel = L::Stretched(&root->transform(), "OfferPanel");
    offer->offerPanel = panel;
    engine::Transform* p = &panel->transform();
    Picture(p, "Rays", OfferArt::Rays(), {0, 760}, {1100, 1100}, Color(1, 1, 1, 0.8f))
        ->gameObject()
        ->AddComponent<Spinner>()
        ->degreesPerSecond = 10;

    GameObject* ribbon = L::Panel(p, "Ribbon", {0.5f, 1}, {0, -330}, {860, 150}, L::kRed, 30);
    L::Translated(&ribbon->transform(), "Title", 65, "SPECIAL CAR", kMiddle, {0, 4}, {800, 120}, 84);
    for (float x : {-470.0f, 470.0f})
        L::Icon(p, "Star", "star", {0.5f, 1}, {x, -330}, 110, L::kGold)
            ->gameObject()
            ->AddComponent<Spinner>()
            ->degreesPerSecond = 60;
    std::string car = "#" + std::to_string(offer->carID) + " / " + std::to_string(GameData::kOfferCarCount);
    GameObject* chip = L::Panel(p, "CarNumber", {0.5f, 1}, {0, -470}, {300, 84}, L::kPanel, 42);
    L::Label(&chip->transform(), "Text", car, kMiddle, {0, 2}, {280, 70}, 48, L::kGold);

    GameObject* card =
        L::Panel(p, "Card", {0.5f, 0}, {0, 300}, {980, 470}, Color(0.08f, 0.1f, 0.16f, 0.94f), 56);
    engine::Transform* c = &card->transform();
    GameObject* garage = L::Panel(c, "GarageChip", {0.5f, 1}, {0, 0}, {420, 96}, L::kBlue, 48);
    L::Icon(&garage->transform(), "Icon", "Body", {0, 0.5f}, {70, 0}, 70, L::kWhite);
    L::Translated(&garage->transform(), "Text", 47, "Garage", kMiddle, {40, 2}, {280, 80}, 50, L::kWhite);
    L::Label(c, "Hint", "+1", {0.5f, 1}, {270, 0}, {110, 90}, 60, L::kGold);
    engine::Button* take =
        L::PillButton(c, "GetOfferButton", {0.5f, 0}, {0, 250}, {800, 180}, L::kGreen, 38, "Free", "video");
    take->onClick.Add(offer, [offer] { offer->GetOffer(); });

    // The refusal is only text, so a fully transparent image gives the button an area to hit, 520
    // by 100.
    GameObject* refuse = L::Node(c, "LoseItButton", {0.5f, 0}, {0, 80}, {520, 100});
    auto* hit = refuse->AddComponent<Image>();
    hit->color = Color(1, 1, 1, 0);
    auto* button = refuse->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    button->onClick.Add(offer, [offer] { offer->NoThanks(); });
    L::Translated(&refuse->transform(), "Text", 17, "No, thanks", kMiddle, {0, 0}, {500, 90}, 46,
                  Color(1, 1, 1, 0.75f));
    L::Box(&refuse->transform(), "Underline", kMiddle, {0, -38}, {240, 4}, Color(1, 1, 1, 0.55f), 0);
    refuse->SetActive(false);
    offer->LoseItObj = refuse;
    panel->SetActive(false);
}

}  // namespace content
