/*
 * Keeps a strip at the top of the screen in step with whether the preference store reports that it
 * is saving. Create builds the canvas, strip and component, and Update then checks the store each
 * frame. Awake and OnDestroy maintain the instance pointer that makes a second Create return
 * early.
 */
#include "content/UnsavedProgressBanner.h"

#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using L = content::HudLook;

namespace content {

UnsavedProgressBanner* UnsavedProgressBanner::instance = nullptr;

void UnsavedProgressBanner::Create() {
    if (instance) return;
    GameObject* canvas = GameObject::Create("UnsavedProgress");
    GameObject::DontDestroyOnLoad(canvas);
    // Sized now: the widgets below are placed before the canvas wakes.
    auto* screen = canvas->AddComponent<engine::RectTransform>();
    const float width = static_cast<float>(engine::Screen::width);
    screen->SetSizeDelta({width, static_cast<float>(engine::Screen::height)});
    screen->SetAnchoredPosition({0, 0});
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 1000;  // over every scene's own canvases
    // The offset of 28 is half the height of 56, so the strip's upper edge meets the top of the
    // screen.
    engine::Image* back = L::Box(&canvas->transform(), "Strip", {0.5f, 1}, {0, -28}, {width, 56}, L::kRed, 0);
    back->raycastTarget = false;
    engine::Text* line = L::Translated(&back->transform(), "Line", kTextNumber, kFallback, {0.5f, 0.5f},
                                       {0, 0}, {width - 40, 48}, 30, L::kWhite);
    line->raycastTarget = false;
    auto* banner = canvas->AddComponent<UnsavedProgressBanner>();
    banner->strip = back->gameObject();
    // Sets the first state at once instead of leaving the strip visible until the first Update.
    banner->Follow();
}

void UnsavedProgressBanner::Awake() {
    instance = this;
}

void UnsavedProgressBanner::Update() {
    Follow();
}

void UnsavedProgressBanner::OnDestroy() {
    // Only the registered banner clears the pointer; the end of another one leaves it alone.
    if (instance == this) instance = nullptr;
}

bool UnsavedProgressBanner::Shown() const {
    return strip && strip->activeSelf();
}

void UnsavedProgressBanner::Follow() {
    if (!strip) return;
    const bool show = !engine::PlayerPrefs::Store().Saving();
    // Switches the strip only when the state changes, not on every frame.
    if (strip->activeSelf() != show) strip->SetActive(show);
}

}  // namespace content
