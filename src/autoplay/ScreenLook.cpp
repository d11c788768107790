/*
 * Keeps a map of the buttons that can be pressed now, keyed by object name. Refresh rebuilds it
 * from the current world and carries over the time since which a button has stood still; Ready and
 * Shown then answer from that map without looking at the screen again. Refresh must therefore run
 * before the queries, and with the same clock that is passed to Ready.
 */
#include "autoplay/ScreenLook.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace autoplay {

using engine::Vector2;

namespace {
constexpr float kMinimumSide = 24;     // pixels: smaller is still scaling in
constexpr float kMinimumAlpha = 0.5f;  // fainter is still fading in, or fading out
constexpr float kStillWithin = 3;      // pixels a settled button may move
}  // namespace

// Writes center only when it returns true. The raycast comes last, after the cheaper tests and
// once the middle is known to be on the screen.
bool ScreenLook::IsPressable(const engine::Button& button, Vector2* center) {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
    const engine::GameObject* object = button.gameObject();
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    if (engine::CanvasGroup::Combined(object).alpha < kMinimumAlpha) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so they give both the size and the middle.
    const Vector2 lo(corners[0]), hi(corners[2]);
    if (std::abs(hi.x - lo.x) < kMinimumSide || std::abs(hi.y - lo.y) < kMinimumSide) return false;
    const Vector2 middle = (lo + hi) * 0.5f;
    if (middle.x < 0 || middle.y < 0 || middle.x > engine::Screen::width || middle.y > engine::Screen::height)
        return false;
    // What a tap there would reach, as the event system decides it.
    engine::GameObject* top = engine::EventSystem::RaycastTop(middle);
    // The widget hit may be a child such as the label, so its click handler is looked up and must
    // be this very button's object.
    if (engine::EventSystem::FindHandler<engine::IPointerClickHandler>(top) != object) return false;
    *center = middle;
    return true;
}

std::vector<ScreenLook::SeenButton> ScreenLook::PressableButtons() {
    std::vector<SeenButton> out;
    engine::World* world = engine::World::current();
    if (!world) return out;
    for (engine::Button* button : world->FindObjectsOfType<engine::Button>()) {
        Vector2 center;
        if (!IsPressable(*button, &center)) continue;
        const engine::Transform* parent = button->transform().parent();
        out.push_back({button->gameObject()->name, parent ? parent->gameObject()->name : "", center, 0});
    }
    return out;
}

void ScreenLook::Refresh(double now) {
    std::map<std::string, SeenButton> next;
    for (SeenButton& button : PressableButtons()) {
        auto before = seen_.find(button.name);
        // Compared with the last look, not the first: a centre that moved 2 pixels keeps its old
        // time, one that moved 5 starts again at now.
        const bool still =
            before != seen_.end() && glm::distance(before->second.center, button.center) <= kStillWithin;
        button.since = still ? before->second.since : now;
        next.emplace(button.name, button);  // the first of a name, in creation order
    }
    // A button missing from this look drops out, so it has to settle anew when it comes back.
    seen_ = std::move(next);
}

// An exact name wins over a parent's name. Among several buttons under one parent, the first in
// name order is returned.
const ScreenLook::SeenButton* ScreenLook::Find(const std::string& name) const {
    auto it = seen_.find(name);
    if (it != seen_.end()) return &it->second;
    for (const auto& [key, button] : seen_)
        if (button.parent == name) return &button;
    return nullptr;
}

const ScreenLook::SeenButton* ScreenLook::Ready(const std::string& name, double now, double settle) const {
    const SeenButton* button = Find(name);
    // With settle 0.3, a button still since 10.0 is refused at 10.2 and given at 10.5.
    if (!button || now - button->since < settle) return nullptr;
    return button;
}

std::vector<std::string> ScreenLook::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, button] : seen_) names.push_back(name);
    return names;
}

}  // namespace autoplay
