/*
 * Pins down when the haptic of a held finger starts and stops, on a minimal stage whose percent
 * the tests write by hand. A test presses first, changes percent, and reads from Hold's result
 * whether the haptic started or stopped. The recording services keep the haptic calls, so the
 * tests can also check their count, their strength and whether one is still playing.
 */
#include <gtest/gtest.h>

#include "mechanics/CoverageStage.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/RecordingHaptics.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace {

using engine::HapticPulse;
using Call = engine::RecordingHaptics::Call;

// The continuous haptics of grind, foam and wash, on a stage that measures nothing itself.
class HapticStage : public CoverageStage {
  public:
    const char* fizikName() const override { return "foam"; }
    void SetLevel(int) override {}

    using CoverageStage::HapticChange;
    void Press() { HapticPress(); }
    HapticChange Hold() { return HapticHold(HapticPulse::MediumImpact); }
    void Release() { HapticRelease(); }

  protected:
    // Finishes at once and touches no state, so it cannot disturb percent or the haptic.
    engine::Routine CompletionCheck() override { co_return; }
};

class CoverageHapticsTest : public ::testing::Test {
  protected:
    // The recorder goes in before the stage is created; the harness, being a member, is already
    // constructed when this body runs.
    CoverageHapticsTest() {
        services = engine::Services::InstallRecording();
        stage = engine::GameObject::Create("Gun")->AddComponent<HapticStage>();
    }
    ~CoverageHapticsTest() override { engine::Services::Reset(); }

    // Holds the finger frame by frame until the haptic stops; the frames that took, or -1.
    int FramesUntilStopped(int limit = 60) {
        // The frame is stepped before Hold is asked, so 1 means the haptic stopped one frame after
        // the caller's last Hold.
        for (int frame = 1; frame <= limit; ++frame) {
            harness.Step();
            if (stage->Hold() == HapticStage::HapticChange::Stopped) return frame;
        }
        return -1;
    }
    int Continuous() const { return services.haptics->ContinuousCount(); }

    engine::Harness harness;
    engine::Services::Recording services;
    HapticStage* stage = nullptr;
};

TEST_F(CoverageHapticsTest, ASurfaceThatChangesStartsOneHapticThatStopsAFifthOfASecondAfterTheChanges) {
    stage->Press();
    harness.Step();
    EXPECT_EQ(stage->Hold(), HapticStage::HapticChange::None) << "a held finger alone is not work";

    stage->percent = 12;  // a measurement changed the surface
    EXPECT_EQ(stage->Hold(), HapticStage::HapticChange::Started);
    ASSERT_EQ(Continuous(), 1);
    const Call& call = services.haptics->Calls().back();
    EXPECT_FLOAT_EQ(call.intensity, 0.6f);
    EXPECT_FLOAT_EQ(call.sharpness, 0.18f);
    EXPECT_FLOAT_EQ(call.duration, 500);
    EXPECT_EQ(call.pulse, HapticPulse::MediumImpact);
    EXPECT_TRUE(stage->hapticValue);
    EXPECT_EQ(stage->lastpercent, 12);

    // Six frames are about 0.1 s, half the allowed quiet time. Had the change to 15 not moved the
    // deadline, the stop would come some 6 frames later instead of the 12 or 13 expected below.
    harness.Step(6);
    stage->percent = 15;  // still changing: the deadline moves, no second haptic
    EXPECT_EQ(stage->Hold(), HapticStage::HapticChange::None);
    EXPECT_EQ(Continuous(), 1);

    int frames = FramesUntilStopped();
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    EXPECT_FALSE(stage->hapticValue);
    EXPECT_FALSE(services.haptics->ContinuousPlaying());
}

TEST_F(CoverageHapticsTest, ReleasingStopsAtOnce) {
    stage->Press();
    stage->percent = 40;
    ASSERT_EQ(stage->Hold(), HapticStage::HapticChange::Started);
    stage->Release();
    EXPECT_FALSE(stage->hapticValue);
    EXPECT_FALSE(services.haptics->ContinuousPlaying());
}

}  // namespace
