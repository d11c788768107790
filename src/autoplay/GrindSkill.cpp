#include "autoplay/GrindSkill.h"

#include "autoplay/BotContext.h"
#include "autoplay/PaintSkill.h"
#include "level/CamMove.h"
#include "mechanics/GrindV2.h"
#include "platform/GameObject.h"
#include "platform/Trace.h"
#include "platform/World.h"

namespace autoplay {

namespace {
// A pass that takes less than this off the coating gained nothing; after a few of those in a row,
// what is left is out of reach from this view, and a player skips.
constexpr float kWorthwhileGain = 0.5f;
constexpr int kFruitlessPassesBeforeSkip = 3;
}  // namespace

bool GrindSkill::Act(BotContext& context) {
    const GrindV2* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<GrindV2>() : nullptr;
    if (!stage || !stage->target) {
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        part_ = stage->target->name;
        pass_ = 0;
        fruitless_ = 0;
        groundBefore_ = 0;
    }
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready)) return true;
    if (pass_ > 0) {
        fruitless_ = stage->percent - groundBefore_ < kWorthwhileGain ? fruitless_ + 1 : 0;
        groundBefore_ = stage->percent;
    }
    if (fruitless_ >= kFruitlessPassesBeforeSkip && context.Tap("SkipButton")) return true;
    int offScreen = 0;
    for (const auto& stroke : PaintSkill::Strokes(*stage->target, stage->fingerOffset, pass_, &offScreen))
        context.finger.Sweep(stroke);
    engine::Trace::Write(
        "autoplay",
        {{"grind", part_}, {"pass", pass_}, {"ground", stage->percent}, {"unreachable_points", offScreen}});
    ++pass_;
    return true;
}

}  // namespace autoplay
