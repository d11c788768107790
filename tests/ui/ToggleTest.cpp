/*
 * Builds a 200 wide toggle with a 60 wide knob on a canvas and checks where the knob rests, how
 * long a slide lasts and how a drag starts one. ToggleController keeps the progress of a slide in
 * the static t, which a frame of sliding or a call of SmoothColor moves on by speed times the
 * frame time. SetupToggle comes first in the tests of the knob, and a frame must follow it before
 * the end positions are known.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/ToggleButton.h"
#include "ui/ToggleController.h"

using engine::GameObject;

namespace {

class ToggleTest : public ::testing::Test {
  protected:
    ToggleTest() {
        // t is static and outlives the controller, so a value left by an earlier test would start
        // the next slide part way. The harness member is already built when this body runs, so the
        // objects below have a world to live in.
        ToggleController::t = 0;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        GameObject* root = GameObject::Create("Toggle", &canvas->transform());
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({200, 80});
        toggle = root->AddComponent<ToggleController>();
        toggle->toggle = rect;
        toggle->toggleBgImage = root->AddComponent<engine::Image>();
        toggle->toggleOnBGImage = engine::Sprite::RoundedRect(20);
        toggle->toggleOffBGImage = engine::Sprite::RoundedRect(10);
        GameObject* knob = GameObject::Create("Knob", &root->transform());
        toggle->handle = knob->AddComponent<engine::RectTransform>();
        toggle->handle->SetSizeDelta({60, 60});
        knob->AddComponent<engine::Image>();
        knobButton = knob->AddComponent<ToggleButton>();
    }
    float KnobX() const { return toggle->handle->transform().localPosition().x; }

    engine::Harness harness;
    ToggleController* toggle = nullptr;
    ToggleButton* knobButton = nullptr;
};

TEST_F(ToggleTest, KnobEndsFromTheWidths) {
    toggle->isOn = true;
    toggle->SetupToggle();
    EXPECT_EQ(toggle->onPosX, 0) << "measured only after the frame";
    harness.Step();
    EXPECT_FLOAT_EQ(toggle->handleSize, 60);
    // Half the toggle is 100 and half the knob 30, which leaves 70; the expected ends lie 6
    // further in, at 64 and -64.
    EXPECT_FLOAT_EQ(toggle->onPosX, 64);
    EXPECT_FLOAT_EQ(toggle->offPosX, -64);
    EXPECT_FLOAT_EQ(KnobX(), 64);
    EXPECT_EQ(toggle->toggleBgImage->sprite, toggle->toggleOnBGImage);
}

// Speed 4 at 60 frames a second: 15 frames bring t to 1, the 16th passes it and flips the state.
TEST_F(ToggleTest, ASlideTakesAQuarterSecondAndMayOvershootOnItsLastFrame) {
    toggle->speed = 4;
    toggle->SetupToggle();
    harness.Step();
    ASSERT_FALSE(toggle->isOn);
    toggle->Switching();
    harness.Step(15);
    EXPECT_TRUE(toggle->switching);
    EXPECT_EQ(toggle->toggleBgImage->sprite, toggle->toggleOnBGImage);
    harness.Step();
    EXPECT_FALSE(toggle->switching);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(ToggleController::t, 0);
    EXPECT_GT(KnobX(), 64) << "the last frame lands a little beyond the end";
    // One frame moves t by 4/60, about 8.5 of the 128 units between the ends. The 12.8 allowed
    // here covers one frame of overshoot but not two.
    EXPECT_LT(KnobX(), 64 + 128 * 0.1f);
}

TEST_F(ToggleTest, DraggingTheKnobStartsTheSlide) {
    toggle->SetupToggle();
    harness.Step();
    // The drag begins on the resting knob, 64 left of the toggle's centre at 540, and ends 40
    // right of it in four steps.
    harness.Drag({540 - 64, 960}, {540 + 40, 960}, 4);
    EXPECT_TRUE(toggle->switching || toggle->isOn);
}

TEST_F(ToggleTest, FadeAndColourAdvanceTheSharedProgress) {
    toggle->speed = 1;
    harness.Step();
    engine::Color c = toggle->SmoothColor({0, 0, 0, 1}, {1, 1, 1, 1});
    EXPECT_NEAR(c.r, 1.0f / 60, 1e-4f);
    EXPECT_NEAR(ToggleController::t, 1.0f / 60, 1e-6f);
}

}  // namespace
