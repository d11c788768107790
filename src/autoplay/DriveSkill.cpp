#include "autoplay/DriveSkill.h"

#include <cmath>
#include <vector>

#include "autoplay/BotContext.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace autoplay {

using engine::Vector2;

engine::Joystick* DriveSkill::VisibleStick(Vector2* center, float* radius) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    for (engine::Joystick* stick : world->FindObjectsOfType<engine::Joystick>()) {
        if (!stick->isActiveAndEnabled()) continue;
        auto* rect = stick->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        Vector2 middle = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
        // Only what a press there would reach: nothing may cover the stick.
        if (engine::EventSystem::FindHandler<engine::IPointerDownHandler>(
                engine::EventSystem::RaycastTop(middle)) != stick->gameObject())
            continue;
        *center = middle;
        *radius = std::abs(corners[2].x - corners[0].x) * 0.5f;
        return stick;
    }
    return nullptr;
}

// Throttle held near full, steering always to one side and swinging between half and full lock,
// so the car drives loops round the yard instead of off into the fields; then a moment in reverse.
void DriveSkill::Stroke(BotContext& context, Vector2 center, float radius) {
    if (lean_ == 0) lean_ = context.Chance(0.5) ? 1.0f : -1.0f;
    const float lean = lean_;
    const float phase = static_cast<float>(context.Roll(628)) / 100.0f;
    std::vector<Vector2> path{center};
    for (int i = 1; i < kStrokeFrames; ++i) {
        float t = static_cast<float>(i) / 60.0f;
        float steer = lean * (0.75f + 0.25f * std::sin(t * 2.1f + phase));
        float throttle = 0.85f + 0.15f * std::cos(t * 1.3f);
        path.push_back(center + Vector2(steer, throttle) * radius * 0.95f);
    }
    // A short back-up with the wheel the other way, as a player gets off a tree or a fence.
    for (int i = 0; i < kBackUpFrames; ++i) path.push_back(center + Vector2(-lean * 0.6f, -0.8f) * radius);
    context.finger.Sweep(path);
}

bool DriveSkill::Act(BotContext& context) {
    if (engine::SceneManager::GetActiveSceneName() != kScene) {
        lean_ = 0;
        return false;
    }
    if (context.Tap("SellButton")) {
        where_ = "the free drive's end panel";
        return true;
    }
    Vector2 center;
    float radius = 0;
    if (!context.finger.busy() && VisibleStick(&center, &radius)) {
        where_ = "the free drive, driving";
        Stroke(context, center, radius);
        return true;
    }
    where_ = "the free drive, waiting";
    return true;
}

}  // namespace autoplay
