/*
 * Slides the knob between two measured ends and flips isOn when the slide is over. SetupToggle has
 * to run first, to measure the ends and place the knob. Switching then raises the flag that makes
 * Update call Toggle in each frame, until SmoothMove has carried t past 1 and StopSwitching lowers
 * it.
 */
#include "ui/ToggleController.h"

#include "platform/GameObject.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ToggleController::Update() {
    if (switching) Toggle(isOn);
}

void ToggleController::SetupToggle() {
    StartCoroutine(Setup());
}

// Sizes settle only after the layout of the frame, hence the wait.
engine::Routine ToggleController::Setup() {
    co_await engine::EndOfFrame{};
    MeasureEnds();
    ShowBackground(isOn);
    PlaceHandle(isOn ? onPosX : offPosX);
}

// Leaves a tenth of the knob's width as a margin: widths of 200 and 50 give 100 - 25 - 5 = 70, so
// the ends are 70 and -70.
void ToggleController::MeasureEnds() {
    if (!handle || !toggle) return;
    handleSize = handle->rect().width;
    float width = toggle->rect().width;
    onPosX = width / 2 - handleSize / 2 - 0.1f * handleSize;
    offPosX = -onPosX;
}

// toggleStatus is the state being left, so the background already shows the new state while the
// knob moves.
void ToggleController::Toggle(bool toggleStatus) {
    ShowBackground(!toggleStatus);
    engine::Vector3 p =
        toggleStatus ? SmoothMove(handle, onPosX, offPosX) : SmoothMove(handle, offPosX, onPosX);
    if (handle) handle->transform().SetLocalPosition(p);
}

engine::Vector3 ToggleController::SmoothMove(engine::RectTransform*, float startPosX, float endPosX) {
    t += speed * engine::Time::deltaTime();
    float x = engine::Mathf::LerpUnclamped(startPosX, endPosX, t);
    // Comes after x is computed: it resets t, and the last frame would otherwise put the knob back
    // at its start.
    StopSwitching();
    return {x, 0, 0};
}

void ToggleController::StopSwitching() {
    if (t <= 1) return;
    switching = false;
    t = 0;
    isOn = !isOn;
}

engine::Color ToggleController::SmoothColor(engine::Color startCol, engine::Color endCol) {
    t += speed * engine::Time::deltaTime();
    return engine::ColorUtil::Lerp(startCol, endCol, t);
}

void ToggleController::Transparency(engine::GameObject* alphaObj, float startAlpha, float endAlpha) {
    t += speed * engine::Time::deltaTime();
    if (!alphaObj) return;
    if (auto* group = alphaObj->GetComponent<engine::CanvasGroup>())
        group->alpha = engine::Mathf::Lerp(startAlpha, endAlpha, t);
}

void ToggleController::ShowBackground(bool on) {
    if (toggleBgImage) toggleBgImage->sprite = on ? toggleOnBGImage : toggleOffBGImage;
}

void ToggleController::PlaceHandle(float x) {
    if (handle) handle->transform().SetLocalPosition({x, 0, 0});
}
