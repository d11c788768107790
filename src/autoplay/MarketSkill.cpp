#include "autoplay/MarketSkill.h"

#include <vector>

#include "autoplay/BotContext.h"
#include "content/garage/MarketCars.h"
#include "platform/SceneManager.h"

namespace autoplay {

namespace {

constexpr int kSwipeFrames = 8;
constexpr float kSwipeY = 1000;
// The row is walked to its end and back: the car shown first may be any of them.
constexpr int kSwipesToEnd = content::MarketCars::kCount - 1;

bool PartOfAVisit(const std::string& scene) {
    return scene == MarketSkill::kScene || scene == "New_Modified" || scene == "FreeDriveV2";
}

}  // namespace

bool MarketSkill::Tap(BotContext& context, const std::string& button) {
    where_ = "'" + engine::SceneManager::GetActiveSceneName() + "' (" + button + ")";
    return context.Tap(button);
}

bool MarketSkill::Act(BotContext& context) {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    int load = engine::SceneManager::loadCount();
    // The skills before this one keep the levels and the sale to themselves: a hub reached other
    // than straight from a marketplace visit is a new visit to the yard.
    bool backFromVisit = load == lastLoad_ + 1 && PartOfAVisit(lastScene_);
    if (load != lastLoad_ && scene == kHub && !backFromVisit) lookedThisVisit_ = false;
    lastLoad_ = load;
    lastScene_ = scene;
    if (scene == kHub) {
        visiting_ = false;
        return InHub(context);
    }
    return scene == kScene && InMarket(context);
}

bool MarketSkill::InHub(BotContext& context) {
    if (lookedThisVisit_ || !context.look.Shown("MarketplaceButton")) return false;
    if (Tap(context, "MarketplaceButton")) lookedThisVisit_ = true;
    return true;
}

void MarketSkill::Swipe(BotContext& context, bool toNext) {
    where_ = std::string("'") + kScene + "' (a swipe to the " + (toNext ? "next" : "previous") + " car)";
    float from = toNext ? 880 : 200, to = toNext ? 200 : 880;
    std::vector<engine::Vector2> path;
    for (int i = 0; i <= kSwipeFrames; ++i)
        path.push_back({from + (to - from) * float(i) / kSwipeFrames, kSwipeY});
    context.finger.Sweep(path);
    ++swipes_;
}

bool MarketSkill::InMarket(BotContext& context) {
    if (!visiting_) {
        visiting_ = true;
        swipes_ = 0;
        bought_ = customised_ = driven_ = false;
    }
    if (context.finger.busy()) return true;
    // Back from customising or driving: the car bought this visit is in view again.
    if (bought_ && !customised_ && context.look.Shown("CustomizeButton")) {
        if (Tap(context, "CustomizeButton")) customised_ = true;
        return true;
    }
    if (customised_ && !driven_ && context.look.Shown("DriveButton")) {
        if (Tap(context, "DriveButton")) driven_ = true;
        return true;
    }
    if (!bought_ && context.look.Shown("BuyCarButton")) {
        if (Tap(context, "BuyCarButton")) bought_ = true;
        return true;
    }
    if (!bought_ && swipes_ < 2 * kSwipesToEnd) {
        if (context.look.Ready("HomeButton", context.now)) Swipe(context, swipes_ < kSwipesToEnd);
        return true;
    }
    if (!context.look.Shown("HomeButton")) return false;
    Tap(context, "HomeButton");
    return true;
}

}  // namespace autoplay
