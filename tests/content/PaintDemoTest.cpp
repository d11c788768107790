/*
 * Loads the demo scene and lets it play without any input from the test, checking the painting at
 * half way and at the end. The frame limits turn a stalled sweep into a failure instead of an
 * endless wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/demo/PaintDemo.h"
#include "mechanics/PaintV2.h"
#include "platform/GameObject.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/render/MeshRenderer.h"
#include "support/LevelFixture.h"

namespace {

using engine::GameObject;

// The demo plays itself: its finger sweeps the can over the hood until the stage is done.
class PaintDemoTest : public game_testing::LevelFixture {
  protected:
    static GameObject* Hood() { return GameObject::Find(content::PaintDemo::kPart); }
};

TEST_F(PaintDemoTest, TheSweepPaintsTheHoodHalfThenWholeAndTheStageEnds) {
    harness.Load(content::PaintDemo::kScene);
    auto* demo = GameObject::Find("PaintDemo")->GetComponent<content::PaintDemo>();
    PaintV2* paint = demo->paint;
    ASSERT_NE(paint, nullptr);
    ASSERT_EQ(paint->target, Hood());
    // The band from 35 to 65 leaves room for percent to jump between frames. A result of zero or
    // less means that the limit ran out first.
    int half = FramesUntil([&] { return paint->percent > 35 && paint->percent < 65; }, 600);
    ASSERT_GT(half, 0) << "the sweep never reached half the hood";
    EXPECT_TRUE(paint->hitNearby->enabled()) << "the finger is down and spraying";
    int done =
        FramesUntil([] { return GameObject::Find(std::string(content::PaintDemo::kPart) + " (co)"); }, 1200);
    ASSERT_GT(done, 0) << "the stage never ended";
    EXPECT_FALSE(Hood()->GetComponent<engine::MeshRenderer>()->enabled());
    // Done means percent below minPercent, not above it.
    EXPECT_LT(paint->percent, paint->minPercent);
    ASSERT_GT(FramesUntil([&] { return !paint->gameObject()->activeInHierarchy(); }, 10), 0);
}

}  // namespace
