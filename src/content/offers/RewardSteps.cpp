/*
 * Lays out a row of steps over a line and hands it to a RewardProgressBar. A step stacks an off
 * disc, an on disc and a gold ring, and the gift step has a box instead of the check mark. All of
 * these are built active; which of them should show is not decided here.
 */
#include "content/offers/RewardSteps.h"

#include "content/hud/HudLook.h"
#include "content/offers/OfferArt.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "trading/RewardProgressBar.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kStepGap = 96, kDisc = 54;

Image* Disc(engine::Transform* parent, const char* name, float size, Color color) {
    GameObject* object = L::Node(parent, name, kMiddle, {0, 0}, {size, size});
    auto* image = object->AddComponent<Image>();
    // The radius is half the size, cut to a whole number: 54 gives 27.
    image->sprite = engine::Sprite::Circle(static_cast<int>(size / 2));
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

RewardProgressBar* RewardSteps::Build(GameObject* canvas, GameData* data) {
    GameObject* root = L::Node(&canvas->transform(), "RewardProgress", {0.5f, 1}, {0, -350}, {520, 90});
    L::Box(&root->transform(), "Line", kMiddle, {0, 0}, {4 * kStepGap, 8}, L::kTrack, 4);
    GameObject* bar = L::Node(&root->transform(), "Steps", kMiddle, {0, 0}, {520, 90});
    for (int s = 0; s < RewardProgressBar::kSteps; ++s) {
        bool gift = s == RewardProgressBar::kGiftStep;
        // Step 0 lies at -192 and step 4 at 192, the two ends of the 384-long line, so another
        // step count would need both formulas changed.
        GameObject* step = L::Node(&bar->transform(), "Step", kMiddle, {(s - 2) * kStepGap, 0}, {80, 80});
        engine::Transform* t = &step->transform();
        Disc(t, "Off", kDisc, Color(0.25f, 0.28f, 0.36f, 0.95f));
        GameObject* on = Disc(t, "On", kDisc, L::kGreen)->gameObject();
        if (!gift) L::Icon(&on->transform(), "Check", "check", kMiddle, {0, 0}, 32, L::kWhite);
        // At 76 across, the ring reaches 11 beyond the disc on each side.
        Image* select = Disc(t, "Select", kDisc + 22, engine::Color(1, 1, 1, 1));
        select->sprite = OfferArt::GoldRing();
        if (gift) {
            GameObject* box = L::Node(t, "Gift", kMiddle, {0, 4}, {64, 64});
            auto* image = box->AddComponent<Image>();
            image->sprite = OfferArt::GiftBox();
            image->preserveAspect = true;
            image->raycastTarget = false;
        }
    }
    auto* progress = root->AddComponent<RewardProgressBar>();
    // The bar gets the Steps node rather than the root, so the line is not among its children.
    progress->bar = &bar->transform();
    progress->gameData = data;
    return progress;
}

}  // namespace content
