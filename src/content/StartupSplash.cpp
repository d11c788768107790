/*
 * Builds the start-up picture on one canvas: a full-screen background, the title above the centre
 * and a turning gear below it.
 */
#include "content/StartupSplash.h"

#include "content/auction/Spinner.h"
#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using L = content::HudLook;

namespace content {

void StartupSplash::Build() {
    // Sized now: the widgets below are placed before the canvas wakes.
    GameObject* canvas = HudLook::ScreenCanvas("Splash");
    engine::Transform* root = &canvas->transform();

    L::Stretched(root, "Background")->AddComponent<engine::Image>()->color = L::kInk;
    L::Label(root, "Title", "SCRAPYARD", {0.5f, 0.5f}, {0, 260}, {1000, 200}, 130, L::kGold);
    // The spinner sits on the gear's own object, so the title stays still. At 120 degrees per
    // second a full turn takes three seconds.
    L::Icon(root, "Gear", "gear", {0.5f, 0.5f}, {0, -80}, 200, L::kWhite)
        ->gameObject()
        ->AddComponent<Spinner>()
        ->degreesPerSecond = 120;
}

}  // namespace content
