/*
 * Answers pointer questions straight from the platform's touch list and keeps no state between
 * calls. The began, moved and held tests and the positions use touch 0 alone, while the release
 * test looks at the whole list.
 */
#include "mechanics/VelkPointer.h"

#include "platform/Input.h"
#include "platform/render/Camera.h"

using engine::Input;
using engine::TouchPhase;

namespace {

bool FirstTouchIs(TouchPhase phase) {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == phase;
}

}  // namespace

int VelkPointer::PointID() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).fingerId : 0;
}

bool VelkPointer::IsPointerDown() {
    return FirstTouchIs(TouchPhase::Began);
}

bool VelkPointer::IsPointerMoved() {
    return FirstTouchIs(TouchPhase::Moved);
}

bool VelkPointer::IsPointerHeld() {
    return FirstTouchIs(TouchPhase::Stationary);
}

bool VelkPointer::IsPointerUp() {
    // Without this test the loop would find nothing to reject, and an untouched screen would read
    // as a release.
    if (Input::touchCount() == 0) return false;
    // One finger still down holds the release back: phases Ended and Moved together give false.
    for (const engine::Touch& touch : Input::touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return false;
    return true;
}

engine::Vector2 VelkPointer::PointerPosition() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : engine::Vector2(0);
}

engine::Vector2 VelkPointer::PointerWorldPosition() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector2(0);
    engine::Vector2 screen = PointerPosition();
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}
