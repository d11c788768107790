/*
 * Plans one drag per look for the first cable head not yet in its socket. Act declines the look
 * when no cable stage is running, and claims it without moving while the finger is busy or the
 * camera still turns. Otherwise it queues one path made of a hold, a straight drag and a hold.
 */
#include "autoplay/CableSkill.h"

#include <vector>

#include "autoplay/BotContext.h"
#include "level/CamMove.h"
#include "mechanics/CablePhysic.h"
#include "mechanics/CablePin.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace autoplay {

using engine::Vector2;

namespace {

Vector2 OnScreen(const engine::Camera& camera, const engine::Transform& t) {
    engine::Vector3 p = camera.WorldToScreenPoint(t.position());
    return {p.x, p.y};
}

}  // namespace

bool CableSkill::Act(BotContext& context) {
    const CablePhysic* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<CablePhysic>() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!stage || !stage->started() || stage->completing() || !camera) return false;
    // A player waits for the view to stop moving.
    const CamMove* mover = CamMove::instance;
    if (context.finger.busy() ||
        (mover && (!mover->ready || engine::Quat::Angle(mover->transform().rotation(), mover->rot) > 0.5f)))
        return true;
    for (const CablePin* head : stage->caplePinTouchables) {
        if (head->pinStatus == CablePinStatus::PinnedCorrect) continue;
        // pinNo counts from 1; a 0 wraps to a huge index and is skipped like one past the last
        // cable.
        const size_t socket = static_cast<size_t>(head->pinNo - 1);
        if (socket >= stage->cables.size()) continue;
        cable_ = head->pinNo;
        Vector2 from = OnScreen(*camera, head->transform());
        Vector2 to = OnScreen(*camera, stage->cables[socket]->transform()) - stage->deltaFinger;
        std::vector<Vector2> path(kSettleFrames, from);
        const float length = glm::length(to - from);
        // A 240-pixel drag takes 10 steps, 18 points with both holds; one under 24 pixels still
        // gets one step.
        const int steps = std::max(1, static_cast<int>(length / kSpeed));
        for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (float(i) / float(steps)));
        path.insert(path.end(), kSettleFrames, to);
        context.finger.Sweep(path);
        return true;
    }
    // With no head left to drag, the look stays claimed so that no later skill acts on this stage.
    return true;
}

}  // namespace autoplay
