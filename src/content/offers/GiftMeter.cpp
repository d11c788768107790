/*
 * Builds the gift meter's widgets under a spot and wires them to the offerGiftController it
 * returns. The box is drawn twice at one place and size, a dim copy below and a coloured one whose
 * fill amount shows the progress. GiftMeterStart, on the same root, later sets the controller
 * going, so the data, image and label are all assigned within this call.
 */
#include "content/offers/GiftMeter.h"

#include "content/hud/HudLook.h"
#include "content/offers/GiftMeterStart.h"
#include "content/offers/OfferArt.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "trading/offerGiftController.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using L = content::HudLook;

namespace content {

offerGiftController* GiftMeter::Build(engine::Transform* spot, GameData* data) {
    GameObject* root = L::Node(spot, "GiftMeter", {0.5f, 0.5f}, {0, 0}, {220, 220});
    auto* meter = root->AddComponent<offerGiftController>();
    meter->gameData = data;
    L::Box(&root->transform(), "Back", {0.5f, 0.5f}, {0, 14}, {190, 190}, Color(0.05f, 0.06f, 0.1f, 0.55f),
           40);
    // Must stay the same size and place as "Fill", or the filled part would not line up with the
    // dim box.
    GameObject* empty = L::Node(&root->transform(), "Empty", {0.5f, 0.5f}, {0, 24}, {150, 150});
    auto* emptyImage = empty->AddComponent<Image>();
    emptyImage->sprite = OfferArt::GiftBox();
    emptyImage->color = Color(0.3f, 0.32f, 0.4f, 1);
    emptyImage->preserveAspect = true;
    emptyImage->raycastTarget = false;
    GameObject* full = L::Node(&root->transform(), "Fill", {0.5f, 0.5f}, {0, 24}, {150, 150});
    auto* fill = full->AddComponent<Image>();
    fill->sprite = OfferArt::GiftBox();
    fill->preserveAspect = true;
    fill->raycastTarget = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Vertical;
    fill->fillOrigin = Image::Bottom;
    // Starts empty, to match the label's "%0", until the controller writes the real state.
    fill->SetFillAmount(0);
    meter->giftImage = fill;
    GameObject* chip =
        L::Panel(&root->transform(), "PercentChip", {0.5f, 0}, {0, 28}, {140, 56}, L::kRed, 28);
    meter->percentText = L::Label(&chip->transform(), "Percent", "%0", {0.5f, 0.5f}, {0, 2}, {130, 50}, 36);
    root->AddComponent<GiftMeterStart>()->meter = meter;
    return meter;
}

}  // namespace content
