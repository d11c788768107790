/*
 * Checks the button animations by building one button with all its movable parts, choosing an
 * effect type and stepping simulated time to known points of the animation. Init prepares the
 * effect, and Interactive starts it or, when given false, stops it and applies the faded look.
 * Most expected values depend on the time elapsed since Interactive, so a change to a tween's
 * length or order means working out the waits again.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/VectorMath.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ButtonEffectX.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// One offer button with every part an effect can move or fade.
class ButtonEffectXTest : public ::testing::Test {
  protected:
    ButtonEffectXTest() {
        // The echo setting outlives a single test, so the destructor turns it back on. Messages
        // are still recorded while it is off, which the flare test needs.
        engine::Log::SetEcho(false);
        GameObject* root = GameObject::Create("Offer Button");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 160});
        own = root->AddComponent<engine::Image>();
        root->AddComponent<engine::Button>();
        effect = root->AddComponent<ButtonEffectX>();
        // The offsets are the parts' rest positions, which later checks compare with: the shine
        // starts at x = -250 and the wheel at (-236, 140).
        effect->buttonImg = Part(root, "Face", {0, 0});
        effect->buttonImg->gameObject()->AddComponent<engine::Image>()->color = {0.2f, 0.6f, 0.3f, 1};
        effect->shiner = Part(root, "Shine", {-250, 0});
        effect->buttonText = Part(root, "Caption", {0, 0})->gameObject()->AddComponent<engine::Text>();
        effect->buttonText->color = {1, 0.9f, 0.2f, 1};
        effect->videoImg = Part(root, "Video", {-200, 0})->gameObject()->AddComponent<engine::Image>();
        effect->lightImg = Part(root, "Ring", {0, 0})->gameObject()->AddComponent<engine::Image>();
        effect->wheel = Part(root, "Wheel", {-236, 140});
        effect->wheel->gameObject()->AddComponent<engine::Image>();
    }
    ~ButtonEffectXTest() override { engine::Log::SetEcho(true); }

    static engine::RectTransform* Part(GameObject* parent, const char* name, engine::Vector2 at) {
        auto* rect = GameObject::Create(name, &parent->transform())->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(at);
        return rect;
    }
    Vector3 FacePosition() const { return effect->buttonImg->transform().localPosition(); }
    Vector3 Scale() const { return effect->rect->transform().localScale(); }

    // As a member, the harness exists before the constructor body creates any objects and is
    // destroyed only after the destructor body has run.
    engine::Harness harness;
    ButtonEffectX* effect = nullptr;
    engine::Image* own = nullptr;
};

// Becoming unpressable does not return the face to its start: it jumps to the full press depth of
// (-30, -25) within the call, with no frame stepped in between.
TEST_F(ButtonEffectXTest, FadingMidPressLeavesTheFacePressedIn) {
    effect->effectType = ButtonEffectType::Button3D;
    effect->Init();
    effect->Interactive(true);
    harness.StepSeconds(0.2f);  // half way into the press
    EXPECT_LT(FacePosition().x, 0);
    EXPECT_GT(FacePosition().x, -30);

    effect->Interactive(false);
    EXPECT_EQ(FacePosition(), Vector3(-30, -25, 0));
    EXPECT_FALSE(effect->button->interactable);
    harness.StepSeconds(1);
    EXPECT_EQ(FacePosition(), Vector3(-30, -25, 0)) << "no animation runs while not pressable";
}

// Init is not called first, so the faded look must work on a fresh button. The caption fades to
// its own configurable alpha, the face and video image to 0.25, and the ring disappears. The green
// channels are checked to show that the tint survives.
TEST_F(ButtonEffectXTest, FadedLookChangesOnlyOpacity) {
    effect->effectType = ButtonEffectType::ScaleYaylanma;
    effect->buttonTextAlpha = 0.4f;
    effect->Interactive(false);
    EXPECT_FLOAT_EQ(effect->buttonText->color.a, 0.4f);
    EXPECT_FLOAT_EQ(effect->buttonText->color.g, 0.9f);
    EXPECT_FLOAT_EQ(effect->buttonImg->GetComponent<engine::Image>()->color.a, 0.25f);
    EXPECT_FLOAT_EQ(effect->buttonImg->GetComponent<engine::Image>()->color.g, 0.6f);
    EXPECT_FLOAT_EQ(effect->videoImg->color.a, 0.25f);
    EXPECT_FLOAT_EQ(effect->lightImg->color.a, 0);
    EXPECT_EQ(effect->wheel->transform().localPosition(), Vector3(-236, 140, 0));
    EXPECT_EQ(effect->shiner->transform().localPosition(), Vector3(-250, 0, 0));

    effect->Interactive(true);
    EXPECT_FLOAT_EQ(effect->buttonText->color.a, 1);
    EXPECT_FLOAT_EQ(effect->videoImg->color.a, 1);
    EXPECT_EQ(effect->wheel->GetComponent<engine::Image>()->color, engine::Color(1, 1, 1, 1));
}

TEST_F(ButtonEffectXTest, AShineRestingAtZeroIsNeverMovedBack) {
    effect->shiner->SetAnchoredPosition({0, 0});
    effect->effectType = ButtonEffectType::ScaleYayWShiner;
    effect->Init();
    effect->Interactive(true);
    harness.StepSeconds(0.2f);
    Vector3 midSweep = effect->shiner->transform().localPosition();
    // Makes sure that the sweep has really moved the shine; otherwise the comparison at the end
    // would hold even if the position had been reset.
    ASSERT_GT(midSweep.x, 0);
    effect->ColorSoluk();
    EXPECT_EQ(effect->shiner->transform().localPosition(), midSweep);
}

TEST_F(ButtonEffectXTest, PressableTwiceRestartsOneSequence) {
    effect->effectType = ButtonEffectType::ScaleYaylanma;
    effect->Init();
    effect->Interactive(true);
    // At 0.3 s the pulse is past its 1.2 peak and on its way down, so a scale of exactly 1 after
    // the second call can only come from a restart.
    harness.StepSeconds(0.3f);
    // Copied first, because the second Interactive call puts a new sequence into `s` and the old
    // one could no longer be asked whether it stopped.
    auto first = effect->s;
    effect->Interactive(true);
    EXPECT_FALSE(first->IsActive()) << "the old sequence is stopped";
    EXPECT_TRUE(effect->s->IsActive());
    EXPECT_EQ(Scale(), Vector3(1)) << "the pulse starts over from its beginning";
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(Scale().x, 1.2f, 0.02f);
}

// The waits add up to 0.2 s, the first peak, then 1.55 s, where the second loop begins at scale 1,
// then 1.75 s, its first peak. The later tolerances are wider because loops need not end exactly
// on a frame.
TEST_F(ButtonEffectXTest, ScalePulseLoopsForever) {
    effect->effectType = ButtonEffectType::ScaleYaylanma;
    effect->Init();
    effect->Interactive(true);
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(Scale().x, 1.2f, 0.01f);
    harness.StepSeconds(1.35f);  // one loop is 4 × 0.2 s + 0.75 s
    EXPECT_NEAR(Scale().x, 1.0f, 0.05f);
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(Scale().x, 1.2f, 0.02f) << "the second loop pulses again";
}

TEST_F(ButtonEffectXTest, TimerEmptiesItsFillOnceWhileThePulseLoops) {
    // The countdown drains the image on the button's root, not the face, and the fill shows only
    // on an image of the Filled type.
    own->type = engine::Image::Type::Filled;
    effect->effectType = ButtonEffectType::TimerButton;
    effect->Init();
    effect->Interactive(true);
    harness.StepSeconds(2);
    EXPECT_GT(own->fillAmount(), 0);
    EXPECT_LT(own->fillAmount(), 1);
    // At 4.1 s the countdown is over while the pulse sequence is still active. The 3 s that follow
    // would reveal a refill if the countdown were part of the loop.
    harness.StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(own->fillAmount(), 0);
    EXPECT_TRUE(effect->s->IsActive());
    harness.StepSeconds(3);
    EXPECT_FLOAT_EQ(own->fillAmount(), 0) << "the countdown does not loop";
}

// The number is kept apart from the ring's flag: 0.5 reads back as 0.5 while the flag set
// beforehand stays true. Then 0 clears the flag and 1 sets it.
TEST_F(ButtonEffectXTest, LightRingTurnsClockwiseOnlyAtExactlyOne) {
    effect->lightImg->fillClockwise = true;
    effect->SetLightClockWise(0.5f);
    EXPECT_TRUE(effect->lightImg->fillClockwise);
    EXPECT_FLOAT_EQ(effect->LightClockWise(), 0.5f);
    effect->SetLightClockWise(0);
    EXPECT_FALSE(effect->lightImg->fillClockwise);
    effect->SetLightClockWise(1);
    EXPECT_TRUE(effect->lightImg->fillClockwise);
}

// Ring: fade in 0.1, three blinks of 1 s, 0.5 wait, then the fill empties over a second.
TEST_F(ButtonEffectXTest, LightButtonEmptiesAntiClockwiseThenRefillsClockwise) {
    effect->effectType = ButtonEffectType::LightButton;
    effect->Init();
    effect->Interactive(true);
    EXPECT_FALSE(effect->lightImg->fillClockwise);
    // 0.1 + 3 × 1 + 0.5 = 3.6 s is where emptying starts, so another 0.5 s lands about halfway
    // through it.
    harness.StepSeconds(3.6f + 0.5f);
    EXPECT_GT(effect->lightImg->fillAmount(), 0);
    EXPECT_LT(effect->lightImg->fillAmount(), 1);
    EXPECT_FALSE(effect->lightImg->fillClockwise);
    // This reaches 5.2 s, past the end of the emptying at 4.6 s, by which time the direction has
    // turned for the refill.
    harness.StepSeconds(1.1f);
    EXPECT_TRUE(effect->lightImg->fillClockwise);
}

// Shine across first, a short wait, then the face presses in and comes back.
TEST_F(ButtonEffectXTest, ShinerPressSweepsThenPresses) {
    effect->effectType = ButtonEffectType::Button3DWShiner;
    effect->Init();
    effect->Interactive(true);
    harness.StepSeconds(0.42f);
    EXPECT_NEAR(effect->shiner->transform().localPosition().x, 364, 1);
    EXPECT_EQ(FacePosition(), Vector3(0)) << "the face waits for the shine";
    harness.StepSeconds(0.2f);
    EXPECT_EQ(FacePosition(), Vector3(0)) << "still the wait after the shine";
    // Holds the whole position at the smallest x seen, so the x and y checked below belong to the
    // same frame. The 54 frames are long enough for the face to be back at 0 by the end.
    Vector3 deepest(0);
    for (int frame = 0; frame < 54; ++frame) {  // the press and its way back
        harness.Step();
        if (FacePosition().x < deepest.x) deepest = FacePosition();
    }
    EXPECT_NEAR(deepest.x, -30, 1);
    EXPECT_NEAR(deepest.y, -25, 1);
    EXPECT_NEAR(FacePosition().x, 0, 1);
}

TEST_F(ButtonEffectXTest, FlareRollsTheWheelAcrossAndLogs) {
    effect->effectType = ButtonEffectType::FlareButton;
    // Cleared just before the call, so both messages found below must come from this Interactive
    // call.
    engine::Log::Clear();
    effect->Interactive(true);
    EXPECT_TRUE(engine::Log::Contains("flare"));
    EXPECT_TRUE(engine::Log::Contains("init")) << "Interactive initialises a button that was not";
    harness.StepSeconds(0.5f);
    // Mid-roll the wheel stands turned: a shortest-way rotation to -360 would not turn at all.
    EXPECT_GT(engine::Quat::Angle(effect->wheel->transform().localRotation(), engine::Quaternion(1, 0, 0, 0)),
              45);
    harness.StepSeconds(0.55f);
    EXPECT_NEAR(effect->wheel->transform().localPosition().x, 236, 1);
    // Brings the total to 3.35 s, enough for the wheel to return from 236 to its rest at -236.
    harness.StepSeconds(0.8f + 0.5f + 1.0f);
    EXPECT_NEAR(effect->wheel->transform().localPosition().x, -236, 1) << "and back";
}

}  // namespace
