/*
 * Checks how the bot sees and presses buttons: which ones count as pressable, how long one must
 * rest before a tap is accepted, and how a finger's path becomes touches. The fixture shares one
 * look and one finger with the context, so a tap that the context accepts is carried out by later
 * finger steps. Tests therefore ask for an action first and then step frames until the touch has
 * run its course.
 */
#include <gtest/gtest.h>

#include <random>

#include "autoplay/BotContext.h"
#include "autoplay/Finger.h"
#include "autoplay/ScreenLook.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"

namespace {

using autoplay::ScreenLook;
using engine::Vector2;

class ScreenLookTest : public ::testing::Test, public engine::testing::UiFixture {
  public:
    ScreenLookTest() {
        canvas = MakeCanvas();
        sell = MakeButton(&canvas->transform(), {300, 400}, {200, 100}, &sellClicks, "SellButton");
        harness.Step();
    }
    double Now() const { return engine::Time::unscaledTimeAsDouble(); }
    // Steps frames as the bot does: a look, then the finger's step for the next frame.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            look.Refresh(Now());
            // The context keeps the time of the last look, so a tap asked for after Play is judged
            // by that frame.
            context.now = Now();
            finger.Step();
            harness.Step();
        }
    }

    // Declared before the other members, so the world exists when the constructor builds the
    // canvas and outlives the finger and the look.
    engine::Harness harness;
    engine::Canvas* canvas = nullptr;
    engine::Button* sell = nullptr;
    int sellClicks = 0;
    autoplay::Finger finger;
    ScreenLook look;
    // A fixed seed makes the dice roll the same in every run.
    std::mt19937 dice{1};
    autoplay::BotContext context{finger, look, dice};
};

TEST_F(ScreenLookTest, OnlyWhatAPlayerCouldPressCounts) {
    struct Case {
        const char* what;
        void (*hide)(ScreenLookTest&);
    } cases[] = {
        {"switched off", [](ScreenLookTest& t) { t.sell->gameObject()->SetActive(false); }},
        {"greyed", [](ScreenLookTest& t) { t.sell->interactable = false; }},
        {"faded out",
         [](ScreenLookTest& t) { t.sell->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.2f; }},
        {"scaled to nothing",
         [](ScreenLookTest& t) {
             // The 200 by 100 button shrinks to 10 by 5.
             t.sell->transform().SetLocalScale({0.05f, 0.05f, 1});
         }},
        {"covered",
         [](ScreenLookTest& t) {
             // The cover reaches from 100 to 500 across and 250 to 550 up, past the button on all
             // sides.
             t.MakeImage(&t.canvas->transform(), {300, 400}, {400, 300}, "Cover");
         }},
        {"off the screen",
         [](ScreenLookTest& t) {
             t.sell->transform().SetPosition({-500, 400, 0});
         }},
    };
    Vector2 center;
    ASSERT_TRUE(ScreenLook::IsPressable(*sell, &center));
    EXPECT_NEAR(center.x, 300, 0.01);
    EXPECT_NEAR(center.y, 400, 0.01);
    for (const Case& c : cases) {
        c.hide(*this);
        EXPECT_FALSE(ScreenLook::IsPressable(*sell, &center)) << c.what;
        // Put it back as it was for the next case.
        for (auto* cover : harness.world().FindObjectsOfType<engine::Image>())
            if (cover->gameObject()->name == "Cover") engine::GameObject::Destroy(cover->gameObject());
        if (auto* group = sell->gameObject()->GetComponent<engine::CanvasGroup>())
            engine::GameObject::Destroy(group);
        sell->gameObject()->SetActive(true);
        sell->interactable = true;
        sell->transform().SetLocalScale({1, 1, 1});
        sell->transform().SetPosition({300, 400, 0});
        // This step lets the destroyed cover or group go before the button is checked again.
        harness.Step();
        ASSERT_TRUE(ScreenLook::IsPressable(*sell, &center)) << "after " << c.what;
    }
}

TEST_F(ScreenLookTest, AButtonIsTappedOnceItHasStoodStillAndTheTapClicksItOnce) {
    Play(1);
    EXPECT_TRUE(look.Shown("SellButton"));
    EXPECT_FALSE(context.Tap("SellButton")) << "just appeared";
    Play(12);  // 0.2 s: still sliding in, for all the bot knows
    // A move restarts the wait: 12 frames later the tap is still refused, 24 frames later it is
    // accepted, so the rest needed lies between about 0.2 and 0.4 s.
    sell->transform().SetPosition({320, 400, 0});
    Play(12);
    EXPECT_FALSE(context.Tap("SellButton")) << "it moved 0.2 s ago";
    Play(12);
    ASSERT_TRUE(context.Tap("SellButton"));
    EXPECT_FALSE(context.Tap("SellButton")) << "the finger is busy";
    Play(6);
    EXPECT_EQ(sellClicks, 1);
    EXPECT_FALSE(finger.down());
}

TEST_F(ScreenLookTest, TheButtonInsideANamedObjectAnswersForIt) {
    // The named object has no button of its own; the one to press is its child.
    engine::RectTransform* area = MakeRect(&canvas->transform(), {700, 900}, {400, 200}, "ClaimButton");
    int clicks = 0;
    MakeButton(&area->transform(), {700, 900}, {380, 180}, &clicks, "Pulse");
    Play(30);
    ASSERT_TRUE(context.Tap("ClaimButton"));
    Play(6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sellClicks, 0);
}

TEST(FingerTest, ASweepIsOneTouchThatMovesEveryFrameAndLifts) {
    engine::Harness harness;
    autoplay::Finger finger;
    // One point is used per step: down at 100, moves to 130 and 160, then a lift at 160. The last
    // two of the six frames have no touch.
    finger.Sweep({{100, 100}, {130, 100}, {160, 100}});
    std::vector<engine::TouchPhase> phases;
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        finger.Step();
        harness.Step();
        for (const engine::Touch& touch : engine::Input::touches()) {
            phases.push_back(touch.phase);
            xs.push_back(touch.position.x);
        }
    }
    using P = engine::TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Ended}));
    EXPECT_EQ(xs, (std::vector<float>{100, 130, 160, 160}));
}

}  // namespace
