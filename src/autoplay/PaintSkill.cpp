#include "autoplay/PaintSkill.h"

#include "autoplay/BotContext.h"
#include "content/demo/SweepPath.h"
#include "level/CamMove.h"
#include "mechanics/PaintV2.h"
#include "platform/GameObject.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

using engine::Vector2;

namespace {
constexpr float kRowSpacing = 56;  // pixels between the rows of one pass
constexpr float kSpeed = 30;       // pixels per frame
constexpr int kPassesBeforeWiden = 2;
// A pass that takes less than this off the unpainted share gained nothing; after a few of those
// in a row, what is left is out of the finger's reach from this view, and a player skips.
constexpr float kWorthwhileGain = 0.5f;
constexpr int kFruitlessPassesBeforeSkip = 3;
}  // namespace

std::vector<std::vector<Vector2>> PaintSkill::Strokes(const engine::GameObject& part, float fingerOffset,
                                                      int pass, int* offScreen) {
    std::vector<std::vector<Vector2>> strokes;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return strokes;
    content::SweepPath::Options options;
    options.rowSpacing = kRowSpacing;
    options.speed = kSpeed;
    options.fingerOffset = fingerOffset;
    // Odd passes run between the rows of the even ones; later passes reach a little past the
    // outline, for the edges the first passes only grazed.
    options.margin = (pass % 2) * kRowSpacing * 0.5f + (pass >= kPassesBeforeWiden ? kRowSpacing * 0.5f : 0);
    std::vector<Vector2> stroke;
    for (const Vector2& finger : content::SweepPath::Over(part, *camera, options)) {
        if (finger.y < 1 && offScreen) ++*offScreen;
        const bool usable = finger.y >= 1 && !engine::EventSystem::IsOverUi(finger);
        if (usable) {
            stroke.push_back(finger);
            continue;
        }
        if (stroke.size() > 1) strokes.push_back(std::move(stroke));
        stroke.clear();
    }
    if (stroke.size() > 1) strokes.push_back(std::move(stroke));
    return strokes;
}

bool PaintSkill::Act(BotContext& context) {
    const PaintV2* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<PaintV2>() : nullptr;
    if (!stage || !stage->target) {
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        part_ = stage->target->name;
        pass_ = 0;
        fruitless_ = 0;
        unpaintedBefore_ = 100;
    }
    // A player waits for the camera to reach the part and for the can to come up (a scene without a
    // camera mover has no camera to wait for).
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready) || !stage->ready)
        return true;
    if (pass_ > 0) {
        fruitless_ = unpaintedBefore_ - stage->percent < kWorthwhileGain ? fruitless_ + 1 : 0;
        unpaintedBefore_ = stage->percent;
    }
    if (fruitless_ >= kFruitlessPassesBeforeSkip && context.Tap("SkipButton")) return true;
    int offScreen = 0;
    for (const std::vector<Vector2>& stroke : Strokes(*stage->target, stage->fingerOffset, pass_, &offScreen))
        context.finger.Sweep(stroke);
    // Aim points whose finger would be below the screen's edge: part of the part out of reach.
    engine::Trace::Write("autoplay", {{"paint", part_},
                                      {"pass", pass_},
                                      {"unpainted", stage->percent},
                                      {"unreachable_points", offScreen}});
    ++pass_;
    return true;
}

}  // namespace autoplay
