#include "autoplay/CleaningSkill.h"

#include <cmath>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/PaintSkill.h"
#include "content/levels/LevelCar.h"
#include "core/stage/IFizikler.h"
#include "level/CamMove.h"
#include "mechanics/CleaningGun.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace autoplay {

using engine::Vector2;

namespace {
// A pass that raises the share by less than this gained nothing; after a few of those in a row,
// what is left is out of reach, and a player skips.
constexpr float kWorthwhileGain = 0.5f;
constexpr int kFruitlessPassesBeforeSkip = 3;
constexpr float kEdge = 0.04f;  // share of the width from the side where the finger turns the stand
}  // namespace

float CleaningSkill::OffCentre() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !stage_ || stage_->targets.empty() || !stage_->targets.front()) return 0;
    const engine::Bounds bounds = content::LevelCar::ShownBounds(*stage_->targets.front());
    const engine::Vector3 screen = camera->WorldToScreenPoint(bounds.center);
    if (screen.z <= 0) return 1;  // behind the camera: as far off as it gets
    return screen.x / float(engine::Screen::width) - 0.5f;
}

// Holds the gun at one side for a moment; the part's move tells which side turns which way.
void CleaningSkill::TurnStand(BotContext& context, float offCentre) {
    // The part should move toward the middle: to the right when it is left of it.
    const int wantRight = offCentre < 0 ? 1 : -1;
    const int side = rightTurnSide_ == 0 ? 1 : rightTurnSide_ * wantRight;
    const float x = side > 0 ? (1 - kEdge) * engine::Screen::width : kEdge * engine::Screen::width;
    const Vector2 hold(x, engine::Screen::height * 0.5f);
    context.finger.Sweep(std::vector<Vector2>(kTurnFrames, hold));
    turnedFrom_ = offCentre;
    turning_ = true;
    engine::Trace::Write("autoplay", {{name_, part_}, {"turn_side", side}, {"off_centre", offCentre}});
}

bool CleaningSkill::Act(BotContext& context) {
    const CleaningGun* stage =
        engine::World::current() ? engine::World::current()->FindObjectOfType<CleaningGun>() : nullptr;
    if (!stage || stage->targets.empty() || !stage->targets.front()) {
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        name_ = static_cast<const IFizikler*>(stage)->fizikName();
        part_ = stage->targets.front()->name;
        pass_ = 0;
        fruitless_ = 0;
        percentBefore_ = stage->percent;
        turning_ = false;
        stalledTurns_ = 0;
    }
    if (context.finger.busy() || (CamMove::instance && !CamMove::instance->ready)) return true;
    const float offCentre = OffCentre();
    if (turning_) {
        turning_ = false;
        const float moved = std::fabs(offCentre - turnedFrom_);
        // Learnt once: which side of the screen carried the part to the right.
        if (rightTurnSide_ == 0 && moved > 1e-3f) rightTurnSide_ = offCentre > turnedFrom_ ? 1 : -1;
        stalledTurns_ = moved < kStalledTurn ? stalledTurns_ + 1 : 0;
    }
    if (std::fabs(offCentre) > kOffCentre && stalledTurns_ < kStalledTurnsBeforeSweep) {
        TurnStand(context, offCentre);
        return true;
    }
    if (pass_ > 0) {
        fruitless_ = stage->percent - percentBefore_ < kWorthwhileGain ? fruitless_ + 1 : 0;
        percentBefore_ = stage->percent;
    }
    if (fruitless_ >= kFruitlessPassesBeforeSkip && context.Tap("SkipButton")) return true;
    int offScreen = 0;
    for (const auto& stroke :
         PaintSkill::Strokes(*stage->targets.front(), stage->fingerOffset, pass_, &offScreen))
        context.finger.Sweep(stroke);
    engine::Trace::Write(
        "autoplay",
        {{name_, part_}, {"pass", pass_}, {"percent", stage->percent}, {"unreachable_points", offScreen}});
    ++pass_;
    return true;
}

}  // namespace autoplay
