/*
 * Drives a screw stage by tapping with a long hold at the stage object's place on the screen. Act
 * claims the screen from the stage's start to its finish, also on looks where it only waits for
 * the finger or the camera, so no later skill acts meanwhile.
 */
#include "autoplay/ScrewSkill.h"

#include "autoplay/BotContext.h"
#include "level/CamMove.h"
#include "mechanics/ScrewPhysic.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

using engine::Vector2;

namespace {

// On the screwdriver, as a player would press; the screen's middle when that lies under the HUD.
Vector2 PressPoint(const ScrewPhysic& stage) {
    Vector2 middle(engine::Screen::width * 0.5f, engine::Screen::height * 0.5f);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return middle;
    engine::Vector3 p = camera->WorldToScreenPoint(stage.transform().position());
    Vector2 at(p.x, p.y);
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested too.
    bool onScreen = p.z > 0 && at.x >= 1 && at.y >= 1 && at.x < engine::Screen::width - 1 &&
                    at.y < engine::Screen::height - 1;
    return onScreen && !engine::EventSystem::IsOverUi(at) ? at : middle;
}

}  // namespace

bool ScrewSkill::Act(BotContext& context) {
    const ScrewPhysic* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<ScrewPhysic>() : nullptr;
    if (!stage || !stage->started() || stage->finished()) return false;
    screw_ = stage->currentObjectID;
    // A scene without a CamMove counts as settled. Starting a tap only when the finger is free
    // lets the current hold run its full length.
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready)) return true;
    context.finger.Tap(PressPoint(*stage), kHoldFrames);
    return true;
}

}  // namespace autoplay
