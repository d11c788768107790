#include "autoplay/GarageSkill.h"

#include <array>

#include "autoplay/BotContext.h"
#include "platform/SceneManager.h"

namespace autoplay {

namespace {

constexpr std::array<const char*, 8> kMarkers = {"Marker wheel",       "Marker spoiler",   "Marker hood",
                                                 "Marker frontBumper", "Marker exhaust",   "Marker siren",
                                                 "Marker sideBumper",  "Marker rearBumper"};
constexpr std::array<const char*, 4> kMoneyItems = {"BuyButton 1", "BuyButton 2", "BuyButton 4",
                                                    "BuyButton 5"};

}  // namespace

bool GarageSkill::Tap(BotContext& context, const std::string& button) {
    where_ = "'" + engine::SceneManager::GetActiveSceneName() + "' (" + button + ")";
    return context.Tap(button);
}

bool GarageSkill::Act(BotContext& context) {
    const std::string& scene = engine::SceneManager::GetActiveSceneName();
    bool garage = scene == "garage", customisation = scene == "New_Modified";
    // A drive from the garage belongs to the visit: back from it, the bot goes home.
    if (scene == "FreeDriveV2") return false;
    if (!garage && !customisation) {
        visiting_ = false;
        return false;
    }
    // A visit lasts from the first of the two scenes to the next scene of the yard.
    if (!visiting_) {
        visiting_ = true;
        done_ = false;
        driven_ = false;
        marker_ = -1;
        videoTappedAt_ = -1;
    }
    if (scene != lastScene_) {
        lastScene_ = scene;
        garageSince_ = context.now;
    }
    return garage ? InGarage(context) : InCustomisation(context);
}

bool GarageSkill::InGarage(BotContext& context) {
    if (done_ && !driven_) {
        if (context.look.Shown("DriveButton")) {
            if (Tap(context, "DriveButton")) driven_ = true;
            return true;
        }
        // The car's buttons wake once the camera has reached it.
        if (context.now - garageSince_ < kDrivePatience) return true;
    }
    const char* next = !done_ && context.look.Shown("CustomizeButton") ? "CustomizeButton" : "HomeButton";
    if (!context.look.Shown(next)) return false;
    Tap(context, next);
    return true;
}

bool GarageSkill::InCustomisation(BotContext& context) {
    if (done_) {
        const char* next = context.look.Shown("CloseShopButton") ? "CloseShopButton" : "ExitButton";
        if (!context.look.Shown(next)) return false;
        Tap(context, next);
        return true;
    }
    if (context.look.Shown("CloseShopButton")) return Shop(context);
    if (marker_ < 0) marker_ = context.Roll(static_cast<int>(kMarkers.size()));
    // The chosen marker may be hidden behind the car: the next one in view will do.
    for (size_t i = 0; i < kMarkers.size(); ++i) {
        const char* marker = kMarkers[(size_t(marker_) + i) % kMarkers.size()];
        if (!context.look.Shown(marker)) continue;
        Tap(context, marker);
        return true;
    }
    return false;
}

bool GarageSkill::Shop(BotContext& context) {
    if (videoTappedAt_ >= 0) {
        // A finished video makes the variant owned and its button unusable.
        if (!context.look.Shown("BuyButton 3") || context.now - videoTappedAt_ >= kVideoPatience)
            done_ = true;
        return true;
    }
    for (const char* item : kMoneyItems)
        if (context.look.Shown(item)) {
            if (Tap(context, item)) done_ = true;
            return true;
        }
    if (context.look.Shown("BuyButton 3")) {
        if (Tap(context, "BuyButton 3")) videoTappedAt_ = context.now;
        return true;
    }
    done_ = true;
    return true;
}

}  // namespace autoplay
