#include "autoplay/LevelSkill.h"

#include "autoplay/BotContext.h"
#include "core/stage/IFizikler.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace autoplay {

namespace {

std::string MechanicOf(const StageManager& runner, int index) {
    if (index < 0 || index >= static_cast<int>(runner.stages.size()) || !runner.stages[index]) return "?";
    const engine::GameObject* stage = runner.stages[index];
    const IFizikler* mechanic = stage->GetComponent<IFizikler>();
    if (!mechanic) mechanic = stage->GetComponentInChildren<IFizikler>(true);
    return mechanic ? mechanic->fizikName() : stage->name;
}

}  // namespace

// The special car's offer before a reward level: the bot takes it (through its video); when the
// video brings nothing it lets the car go, so the level still runs.
bool LevelSkill::OneTimeOffer(BotContext& context) {
    if (!context.look.Shown(kTakeOffer)) {
        offerTappedAt_ = -1;
        return false;
    }
    if (offerTappedAt_ < 0) {
        if (context.Tap(kTakeOffer)) offerTappedAt_ = context.now;
        return true;
    }
    if (context.now - offerTappedAt_ >= kVideoPatience && context.Tap(kLetOfferGo)) offerTappedAt_ = -1;
    return true;
}

// The ride offer at the level's end: the bot takes the ride (through its video when the offer
// asks for one) and declines it when the video brings nothing, so the car still goes to the sale.
bool LevelSkill::RideOffer(BotContext& context) {
    if (context.Tap(kTakeRide)) return true;
    if (!context.look.Shown(kOfferRide)) {
        rideTappedAt_ = -1;
        return context.Tap("NoThanks");
    }
    if (rideTappedAt_ < 0) {
        if (context.Tap(kOfferRide)) rideTappedAt_ = context.now;
        return true;
    }
    if (context.now - rideTappedAt_ >= kVideoPatience &&
        (context.Tap("DenyButton") || context.Tap("NoThanks")))
        rideTappedAt_ = -1;
    return true;
}

bool LevelSkill::Act(BotContext& context) {
    const StageManager* runner = StageManager::instance;  // absent outside restoration levels
    if (!runner) {
        stage_ = -1;
        return false;
    }
    const int count = static_cast<int>(runner->stages.size());
    const int current = runner->currentStageID;  // stages started so far
    if (current != stage_) {
        stage_ = current;
        stageSince_ = context.now;
    }
    where_ = "'" + engine::SceneManager::GetActiveSceneName() + "', stage " + std::to_string(current) +
             " of " + std::to_string(count) + " (" +
             (current > 0 ? MechanicOf(*runner, current - 1) : "not started") + ")";

    if (context.Tap("StartButton")) return true;
    if (OneTimeOffer(context)) return true;
    if (RideOffer(context)) return true;
    if (context.now - stageSince_ >= kGiveUpAfter && (context.Tap("SkipButton") || context.Tap("NextButton")))
        stageSince_ = context.now;
    return true;
}

}  // namespace autoplay
