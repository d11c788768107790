/*
 * Drives a foam gun and then a wash gun through a level built by the fixture, and checks when each
 * stage names itself, fills its bar and ends. Most tests set fixture data first, call Load to
 * build the scene, then change the paint layers directly with Stamp so that the exact texel count
 * is known. The wash works on the layers the foam erased, so its tests must finish the foam stage
 * through FoamAndReachTheWash before they read anything from it. The others hold a simulated
 * finger on the screen and watch the stand, jets, painters and sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FoamWashFixture.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingHaptics.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::BrushBlend;
using engine::Vector2;
using engine::Vector3;

class FoamWashTest : public mechanics_testing::FoamWashFixture {
  protected:
    // Runs before the test body, so the three preferences are 1 by the time a test calls Load.
    FoamWashTest() {
        for (const char* key : {PrefKeys::sound, PrefKeys::haptic, PrefKeys::music})
            engine::PlayerPrefs::SetInt(key, 1);
    }
    static AudioManager& Audio() { return *AudioManager::instance; }
    static Vector2 Centre(const engine::Component& widget) {
        Vector3 corners[4];
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 200) and
        // (300, 260) give (200, 230). The result is used directly as a finger position.
        widget.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // The stand's turn about y in degrees, -180 to 180.
    float StandYaw() const {
        float y = stand->transform().eulerAngles().y;
        // A reading of 315 becomes -45. Without the fold, a small turn to the left from 0 would
        // look like a jump of more than 300 degrees when two yaws are subtracted.
        return y > 180 ? y - 360 : y;
    }
    // Foams `erased` texels of the first panel and waits for the wash stage.
    void FoamAndReachTheWash(int erased) {
        Stamp(0, erased, BrushBlend::Erase);
        // ASSERT_GT leaves by a plain return, so this helper has to be void. A failure is recorded
        // here, but the calling test carries on. The 600 frames are about ten seconds, well over
        // the two the foam waits after its threshold.
        ASSERT_GT(FramesUntil([this] { return wash->started(); }, 600), 0) << "the wash never started";
    }
    // Multiplying by a float first keeps the division from being done in integers: 128 of 256
    // texels give 50, not 0.
    static float Share(int texels) { return texels * 100.0f / kTexels; }
};

TEST(CleaningGunTest, TheStandTurnsOnlyNearTheSidesOfTheScreen) {
    struct Case {
        float share, degrees;
    };
    // Between 45 % and 55 % of the width, both ends included, nothing turns. Beyond that the turn
    // is the share itself on the right (0.56 gives 0.56) and minus the remaining share on the left
    // (0.44 gives -(1 - 0.44) = -0.56), so it jumps from 0 to more than half a degree at the edge.
    const Case cases[] = {{0.5f, 0}, {0.45f, 0},      {0.55f, 0},    {0.56f, 0.56f}, {0.9f, 0.9f},
                          {1, 1},    {0.44f, -0.56f}, {0.2f, -0.8f}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_NEAR(CleaningGun::StandTurn(c.share * engine::Screen::width, engine::Screen::width), c.degrees,
                    1e-5f);
    }
}

// 50 physics steps a second: 0.9 degrees each at 90 % of the width.
TEST_F(FoamWashTest, HoldingTheGunNearASideTurnsTheStandEachPhysicsStep) {
    struct Case {
        float share, degreesPerSecond;
    };
    for (Case c : {Case{0.5f, 0}, Case{0.9f, 45}, Case{0.1f, -45}}) {
        SCOPED_TRACE(c.share);
        Load();
        harness.Press({c.share * engine::Screen::width, 700});
        harness.Step();
        // Read after the first held frame, so whatever that frame turned is left out of the
        // difference.
        const float from = StandYaw();
        const double start = engine::Time::timeAsDouble();
        harness.StepSeconds(1);
        // Counts the physics steps that fit in the time that really passed, rounded to the nearest
        // whole one, because a second of frames need not hold exactly 50.
        const double steps =
            std::floor((engine::Time::timeAsDouble() - start) / engine::Time::kFixedDeltaTime + 0.5);
        // At 90 % of the width, 50 steps give 45 / 50 * 50 = 45 degrees. The tolerance of 1 leaves
        // room for one step of 0.9 more or less.
        EXPECT_NEAR(StandYaw() - from, c.degreesPerSecond / 50 * steps, 1.0f);
        harness.Release();
        harness.Step();
        const float released = StandYaw();
        harness.StepSeconds(0.5f);
        EXPECT_EQ(StandYaw(), released) << "a lifted finger turns nothing";
    }
}

// minPercent 50 on a 16 x 16 layer: 89 texels are 34.8 %, 93 are 36.3 % (above 35); 128 are 50 %,
// 129 are 50.4 %.
TEST_F(FoamWashTest, FoamNamesItselfAtSeventyPerCentOfItsThresholdAndEndsTwoSecondsAfterIt) {
    Load();
    const std::string before = Runner().stageName;
    // Each erasing stamp covers the first texels of the layer again, so the counts replace one
    // another: 89 followed by 93 leaves 93 erased, not 182.
    Stamp(0, 89, BrushBlend::Erase);
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(foam->percent, Share(89), 1e-3f) << "the share of the layer erased";
    EXPECT_EQ(Runner().stageName, before);
    Stamp(0, 93, BrushBlend::Erase);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(Runner().stageName, "Foam");
    Stamp(0, 128, BrushBlend::Erase);
    // Three seconds is longer than the two-second delay, so an ending wrongly started at exactly
    // 50 % would show.
    harness.StepSeconds(3);
    EXPECT_FALSE(FoamEnded()) << "exactly the threshold is not above it";
    EXPECT_NEAR(foam->workRatio, 1, 1e-5f) << "the bar is full at the threshold";
    Stamp(0, 129, BrushBlend::Erase);
    // The clock starts when the stage has measured the new share, not at the stamp, since a
    // measurement may come some frames later.
    ASSERT_GT(FramesUntil([this] { return foam->percent > foam->minPercent; }, 60), 0);
    const double passed = engine::Time::timeAsDouble();
    ASSERT_GT(FramesUntil([this] { return FoamEnded(); }, 300), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - passed, 2, 0.15);
    EXPECT_EQ(Runner().stageName, "Foam");
}

// The foam shows through both panels' erased layers; the wash paints the same layers back and is
// measured on the absolute share whole, its bar from where it started.
TEST_F(FoamWashTest, WashRinsesTheFoamOffTheSameTargets) {
    Load();
    for (engine::GameObject* panel : panels) {
        engine::Transform* replica = panel->transform().Find(panel->name + " (Replica)");
        ASSERT_NE(replica, nullptr) << panel->name;
        EXPECT_EQ(replica->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial,
                  foam->foamMaterial);
    }
    Stamp(1, 200, BrushBlend::Erase);
    // 154 of 256 texels are 60.2 %, enough to end the foam, and leave 102 whole, 39.8 %. The wash
    // bar therefore starts from 39.8 and not from 0.
    FoamAndReachTheWash(154);
    EXPECT_EQ(wash->targets, panels);
    EXPECT_NEAR(wash->firstPercentage, Share(kTexels - 154), 1e-3f) << "the share the foam left whole";
    EXPECT_EQ(WholeTexels(1), kTexels - 200) << "the wash starts on the foam's layers";
    // Rinsed down to the first 85 texels: 171 whole.
    Stamp(0, kTexels, BrushBlend::Restore);
    Stamp(0, 85, BrushBlend::Erase);
    harness.StepSeconds(0.3f);
    const float whole = Share(kTexels - 85);
    EXPECT_NEAR(wash->percent, whole, 1e-3f);
    // With 171 texels whole the share is 66.8 %, so the bar reads (66.8 - 39.8) / (97 - 39.8),
    // about 0.47.
    EXPECT_NEAR(wash->workRatio, (whole - wash->firstPercentage) / (wash->maxPercent - wash->firstPercentage),
                1e-4f);
    // 97 %: 248 texels are 96.9 %, 249 are 97.3 %.
    Stamp(0, kTexels, BrushBlend::Restore);
    // Erasing can only take texels away, so the layer is first restored whole; this stamp then
    // leaves exactly 248.
    Stamp(0, kTexels - 248, BrushBlend::Erase);
    harness.StepSeconds(3);
    EXPECT_FALSE(WashEnded());
    Stamp(0, kTexels, BrushBlend::Restore);
    Stamp(0, kTexels - 249, BrushBlend::Erase);
    ASSERT_GT(FramesUntil([this] { return wash->percent > wash->maxPercent; }, 60), 0);
    const double passed = engine::Time::timeAsDouble();
    ASSERT_GT(FramesUntil([this] { return WashEnded(); }, 300), 0);
    EXPECT_NEAR(engine::Time::timeAsDouble() - passed, 2, 0.15);
    EXPECT_EQ(Runner().stageName, "Wash");
}

TEST_F(FoamWashTest, IntervalAtOrBelowZeroBecomesAHundredthOfASecondInBothGuns) {
    struct Case {
        float interval, expected;
    };
    for (Case c : {Case{0, 0.01f}, Case{-1, 0.01f}, Case{0.3f, 0.3f}}) {
        SCOPED_TRACE(c.interval);
        // Has to be set before Load, which builds both guns from the layout.
        layout.foamInterval = layout.washInterval = c.interval;
        Load();
        EXPECT_FLOAT_EQ(foam->Interval, c.expected);
        // The wash interval is compared only once that stage has started, so the foam is finished
        // first by erasing the whole layer.
        FoamAndReachTheWash(kTexels);
        EXPECT_FLOAT_EQ(wash->Interval, c.expected);
    }
}

TEST_F(FoamWashTest, OneSavedLevelChoosesTheRecordOfBothGuns) {
    struct Case {
        int saved, record;
    };
    // A saved level past the last record falls back to the last one: 4 selects record 2.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 2}}) {
        SCOPED_TRACE(c.saved);
        Data().physicLevels.foamAndWashLevel = c.saved;
        Load();
        FoamAndReachTheWash(kTexels);
        for (int i = 0; i < kRecords; ++i) {
            EXPECT_EQ(foam->foamLevelDatas[i].meshObj->activeSelf(), i == c.record) << "foam " << i;
            EXPECT_EQ(wash->washLevelDatas[i].meshObj->activeSelf(), i == c.record) << "wash " << i;
            EXPECT_EQ(wash->washLevelDatas[i].water->gameObject()->activeSelf(), i == c.record);
        }
        EXPECT_EQ(foam->FoamFX, foam->foamLevelDatas[c.record].foamFX);
        EXPECT_EQ(wash->water, wash->washLevelDatas[c.record].water);
        EXPECT_EQ(wash->su, wash->washLevelDatas[c.record].su);
    }
    // Puts the saved level back to 0, so the 4 of the last case does not stay in the data.
    Data().physicLevels.foamAndWashLevel = 0;
}

// The jets run while the finger holds the gun and stop with it, wherever it lifts; the gun's
// sound stops once, leaving the next sound on the channel alone.
TEST_F(FoamWashTest, JetsAndSoundStopWithTheFingerEvenOverAWidget) {
    Load();
    const Vector2 onPanel{400, 700};
    harness.Press(onPanel);
    harness.StepSeconds(0.3f);
    // The rate is read while the finger is still down; the same field must be back at 0 after the
    // release.
    EXPECT_EQ(foam->FoamFX->emission.rateOverTime, FoamV2::kJetRate);
    EXPECT_TRUE(foamPainter->enabled());
    EXPECT_LT(WholeTexels(0), kTexels) << "the foam erased the layer where it sprayed";
    harness.Release();
    harness.StepSeconds(0.3f);
    EXPECT_EQ(foam->FoamFX->emission.rateOverTime, 0);
    EXPECT_FALSE(foamPainter->enabled());
    // Starts another sound after the foam gun has gone idle. A gun that kept stopping the channel
    // on each idle step would silence it within the next five frames.
    Audio().LeverStart();
    harness.Step(5);
    EXPECT_TRUE(Audio().audioSource->isPlaying()) << "the idle foam gun stopped the next sound";

    FoamAndReachTheWash(kTexels);
    harness.Press(onPanel);
    harness.StepSeconds(0.3f);
    EXPECT_EQ(wash->water->emission.rateOverTime, WashV2::kWaterRate);
    EXPECT_EQ(wash->su->emission.rateOverTime, WashV2::kSuRate);
    // The finger slides onto the gear button while still down and lifts there, so the release
    // happens over a widget and the jets must still shut.
    harness.MoveTo(Centre(*hud.gearButton));
    harness.StepSeconds(0.1f);
    harness.Release();
    harness.StepSeconds(0.3f);
    EXPECT_EQ(wash->water->emission.rateOverTime, 0) << "released over a widget";
    EXPECT_EQ(wash->su->emission.rateOverTime, 0);
    EXPECT_FALSE(washPainter->enabled());
}

}  // namespace
