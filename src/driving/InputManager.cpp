/*
 * Polls the first touch once per Update or FixedUpdate, as isFixedUpdate selects, and raises down,
 * up and held events from its phase. downPosition_ and previousPosition_ carry the state between
 * polls.
 */
#include "driving/InputManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "platform/Input.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

bool FirstTouchIs(TouchPhase phase) {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == phase;
}

// Every touch ended this frame: lifting one of two fingers is no release.
bool AllTouchesEnded() {
    // With no touches the loop below would find nothing against a release and report one on every
    // idle poll.
    if (Input::touchCount() == 0) return false;
    for (const engine::Touch& touch : Input::touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return false;
    return true;
}

Vector2 PointerPosition() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2(0);
}

}  // namespace

InputDataClass InputManager::MakeInputData(Vector2 currentPos, Vector2 downPos, Vector2 deltaPos) const {
    // With maxXPixel at 300, a slide of 150 gives 0.5 and one of 450 is clamped to 1. Neither
    // maximum may be zero.
    Vector2 rational((currentPos.x - downPos.x) / maxXPixel, (currentPos.y - downPos.y) / maxYPixel);
    rational = {std::clamp(rational.x, -1.0f, 1.0f), std::clamp(rational.y, -1.0f, 1.0f)};
    return InputDataClass(currentPos, downPos, rational, deltaPos * deltaPositionSensivity);
}

void InputManager::Update() {
    if (!isFixedUpdate) Poll();
}

void InputManager::FixedUpdate() {
    if (isFixedUpdate) Poll();
}

void InputManager::Poll() {
    Vector2 position = PointerPosition();
    bool overUi = Input::IsPointerOverUI();
    // Captures by reference, so the down event already sees the new downPosition_ and carries no
    // slide.
    auto data = [&] { return MakeInputData(position, downPosition_, position - previousPosition_); };
    if (FirstTouchIs(TouchPhase::Began) && !overUi) {
        downPosition_ = position;
        EventManager::OnPointerDown(data());
    }
    if (AllTouchesEnded() && !overUi) {
        EventManager::OnPointerUp(data());
        // Cleared after the up event, which still needs the start point.
        downPosition_ = Vector2(0);
    }
    if ((FirstTouchIs(TouchPhase::Moved) || FirstTouchIs(TouchPhase::Stationary)) && !overUi)
        EventManager::OnPointerHeld(data());
    previousPosition_ = position;
}
