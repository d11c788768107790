/*
 * Turns gestures into a queue of small steps and plays them back to the input driver. Tap and
 * Sweep only append, so gestures asked for back to back run in order; Step and Lift alone reach
 * the driver, and both keep down_ matching what it was told.
 */
#include "autoplay/Finger.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace autoplay {

using engine::InputDriver;
using engine::Vector2;

namespace {
constexpr int kFinger = 0;
}

Vector2 Finger::OnScreen(Vector2 p) {
    return {std::clamp(p.x, 1.0f, float(engine::Screen::width - 1)),
            std::clamp(p.y, 1.0f, float(engine::Screen::height - 1))};
}

void Finger::Tap(Vector2 at, int holdFrames) {
    steps_.push_back({Kind::Down, OnScreen(at)});
    // The default of 3 makes five steps in all: down, three holds, up.
    for (int i = 0; i < holdFrames; ++i) steps_.push_back({Kind::Hold});
    steps_.push_back({Kind::Up});
}

void Finger::Sweep(const std::vector<Vector2>& path) {
    if (path.empty()) return;
    steps_.push_back({Kind::Down, OnScreen(path.front())});
    for (size_t i = 1; i < path.size(); ++i) steps_.push_back({Kind::Move, OnScreen(path[i])});
    steps_.push_back({Kind::Up});
}

void Finger::Lift() {
    // This also drops the queued Up, so a finger still down has to be lifted here.
    steps_.clear();
    if (down_) InputDriver::FingerUp(kFinger);
    down_ = false;
}

void Finger::Step() {
    if (steps_.empty()) return;
    Action action = steps_.front();
    steps_.pop_front();
    switch (action.kind) {
        case Kind::Down:
            if (down_) InputDriver::FingerUp(kFinger);
            InputDriver::FingerDown(kFinger, action.at);
            down_ = true;
            break;
        case Kind::Move:
            if (down_) InputDriver::FingerMove(kFinger, action.at);
            break;
        case Kind::Hold:
            break;
        case Kind::Up:
            if (down_) InputDriver::FingerUp(kFinger);
            down_ = false;
            break;
    }
}

}  // namespace autoplay
