/*
 * Presses the finger under the part to be hammered, one long hold at a time. Act finds the stage,
 * starts its counters afresh when the stage changes, and waits for the finger, the camera and the
 * stage. It then asks Half for the side and Hold for the points, and raises holds_ only once a
 * hold is queued, so an unreachable point uses up no turn.
 */
#include "autoplay/HammerSkill.h"

#include "autoplay/BotContext.h"
#include "level/CamMove.h"
#include "mechanics/HammerPhysicV3.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kHalfReach = 0.3f;  // of the part's half width, off its middle
}

std::vector<Vector2> HammerSkill::Hold(const HammerPhysicV3& stage, int half) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Collider* collider =
        stage.hitYapilcakObje ? stage.hitYapilcakObje->gameObject()->GetComponent<engine::Collider>()
                              : nullptr;
    if (!camera || !collider) return {};
    engine::Bounds bounds = collider->bounds();
    // With a middle at x 5 and a half width of 2, the right half aims at 5.6 and the left at 4.4.
    Vector3 aim(bounds.center.x + float(half) * kHalfReach * bounds.extents.x, bounds.center.y,
                stage.NearFaceDepth());
    Vector3 screen = camera->WorldToScreenPoint(aim);
    // The hammer strikes above the finger: an aim at y 900 with an offset of 200 puts the finger
    // at 700.
    Vector2 finger(screen.x, screen.y - stage.fingerOffset);
    if (screen.z <= 0 || finger.y < 1 || engine::EventSystem::IsOverUi(finger)) return {};
    // The same point repeated keeps the finger pressed, since Sweep lifts only after the last one.
    return std::vector<Vector2>(kHoldFrames, finger);
}

// The marker stands over the half that still needs blows; before it shows, take turns.
int HammerSkill::Half(const HammerPhysicV3& stage) {
    if (stage.hammerType == HammerType::OneSide) return 0;
    const engine::Transform* marker = stage.okObject;
    const engine::Collider* collider = stage.hitYapilcakObje->gameObject()->GetComponent<engine::Collider>();
    if (marker && marker->gameObject()->activeInHierarchy() && collider)
        markedHalf_ = marker->position().x > collider->bounds().center.x ? 1 : -1;
    // The last marked half is kept while the marker is hidden, until a new stage clears it.
    if (markedHalf_ != 0) return markedHalf_;
    return holds_ % 2 == 0 ? 1 : -1;
}

bool HammerSkill::Act(BotContext& context) {
    const HammerPhysicV3* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<HammerPhysicV3>() : nullptr;
    if (!stage || !stage->hitYapilcakObje) {
        // Forgetting the stage makes the next one count as new even if it has the same address.
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        part_ = stage->hitYapilcakObje->gameObject()->name;
        holds_ = 0;
        markedHalf_ = 0;
    }
    // A scene without a camera mover has no camera to wait for.
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready) || !stage->started())
        return true;
    std::vector<Vector2> hold = Hold(*stage, Half(*stage));
    if (hold.empty()) return false;  // nothing a finger can reach: leave it to the level's patience
    context.finger.Sweep(hold);
    ++holds_;
    return true;
}

}  // namespace autoplay
