#include "autoplay/DriftSkill.h"

#include <cmath>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/DriveSkill.h"
#include "platform/SceneManager.h"

namespace autoplay {

using engine::Vector2;

bool DriftSkill::Act(BotContext& context) {
    if (engine::SceneManager::GetActiveSceneName() != kScene) {
        lean_ = 0;
        videoTappedAt_ = -1;
        claimed_ = false;
        return false;
    }
    if (context.look.Shown("NextButton")) return Claim(context);
    Vector2 center;
    float radius = 0;
    if (!context.finger.busy() && DriveSkill::VisibleStick(&center, &radius)) {
        where_ = "the drift lot, drifting";
        Stroke(context, center, radius);
        return true;
    }
    where_ = "the drift lot, waiting";
    return true;
}

bool DriftSkill::Claim(BotContext& context) {
    where_ = "the drift lot's end panel";
    if (claimed_) return true;
    if (videoTappedAt_ < 0 && context.look.Shown("RwButton") && context.Chance(0.5)) {
        if (context.Tap("RwButton")) videoTappedAt_ = context.now;
        return true;
    }
    // No video, or one that never finished: the plain claim.
    if (videoTappedAt_ >= 0 && context.now - videoTappedAt_ < kVideoPatience) return true;
    if (context.Tap("NextButton")) claimed_ = true;
    return true;
}

// Full throttle and full lock: the rear tyres let go and the car slides round; a flick of the
// stick the other way now and then swings the tail across.
void DriftSkill::Stroke(BotContext& context, Vector2 center, float radius) {
    if (lean_ == 0) lean_ = context.Chance(0.5) ? 1.0f : -1.0f;
    const int flickAt = 120 + context.Roll(80);
    std::vector<Vector2> path{center};
    for (int i = 1; i < kStrokeFrames; ++i) {
        float steer = i > flickAt && i < flickAt + 25 ? -lean_ : lean_;
        path.push_back(center + Vector2(steer * 0.95f, 0.95f) * radius);
    }
    context.finger.Sweep(path);
}

}  // namespace autoplay
