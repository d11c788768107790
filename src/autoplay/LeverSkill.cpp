/*
 * Works a lever stage by pressing on the part's place on the screen, hold after hold, until the
 * stage reports its end. Act returns true while it waits for the finger, the camera or the stage,
 * and false when there is no stage, no camera or no reachable point.
 */
#include "autoplay/LeverSkill.h"

#include <vector>

#include "autoplay/BotContext.h"
#include "level/CamMove.h"
#include "mechanics/LeverPhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

bool LeverSkill::Act(BotContext& context) {
    const LeverPhysic* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<LeverPhysic>() : nullptr;
    if (!stage || !stage->Part) {
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        part_ = stage->Part->name;
        holds_ = 0;
    }
    if (stage->end) return true;  // the part is snapping off
    // A scene without a camera mover has no camera to wait for.
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready) || !stage->started())
        return true;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // The place is worked out anew for each hold, then stays fixed for all its 90 frames, even if
    // the part moves meanwhile.
    engine::Vector3 screen = camera->WorldToScreenPoint(stage->Part->transform().position());
    engine::Vector2 finger(screen.x, screen.y);
    if (screen.z <= 0 || finger.y < 1 || engine::EventSystem::IsOverUi(finger)) return false;
    context.finger.Sweep(std::vector<engine::Vector2>(kHoldFrames, finger));
    ++holds_;
    return true;
}

}  // namespace autoplay
