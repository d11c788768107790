/*
 * Plays laser and scrape stages alike, by long presses on a spot free of widgets. Act looks for a
 * laser stage first, then a scrape stage, and times its wait for the camera from the moment it
 * meets a new one.
 */
#include "autoplay/SeamSkill.h"

#include "autoplay/BotContext.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/LaserTrack.h"
#include "mechanics/ScrapePhysic.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"

namespace autoplay {

using engine::Vector2;

namespace {

// The middle of the screen, or the nearest point below it that no widget covers.
Vector2 ClearSpot() {
    const float x = engine::Screen::width * 0.5f;
    // Steps down 80 pixels at a time: on a screen 1080 high it tries 540, 460 and so on to 60. If
    // all are covered, the middle is used after all.
    for (float y = engine::Screen::height * 0.5f; y > 1; y -= 80)
        if (!engine::EventSystem::IsOverUi(Vector2(x, y))) return {x, y};
    return {x, engine::Screen::height * 0.5f};
}

}  // namespace

bool SeamSkill::Act(BotContext& context) {
    engine::World* world = engine::World::current();
    if (!world) return false;
    const void* stage = world->FindObjectOfType<LaserPhysic>();
    what_ = "laser";
    if (!stage) {
        stage = world->FindObjectOfType<ScrapePhysic>();
        what_ = "scrape";
    }
    if (!stage) {
        // Forgetting the stage makes the next one start its own camera wait, even at the same
        // address.
        stage_ = nullptr;
        return false;
    }
    if (stage != stage_) {
        stage_ = stage;
        since_ = context.now;
    }
    if (context.finger.busy()) return true;
    const LaserTrack* track = LaserTrack::OfMainCamera();
    const bool placed = track && track->isCamPlaced;
    // Without a placed camera the press starts anyway after kCameraPatience, so a missing track
    // can't hold the bot for good.
    if (!placed && context.now - since_ < kCameraPatience) return true;
    context.finger.Tap(ClearSpot(), kHoldFrames);
    return true;
}

}  // namespace autoplay
