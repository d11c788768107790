/*
 * Runs the grind stage from first touch to its end and checks progress, tool choice, disc spin,
 * movement, effects, haptics and sound. Tests of progress erase texels directly and wait for the
 * stage's periodic measurement, because percent changes only when a new count is taken. Tests of
 * handling hold a finger on the screen and let physics steps pass, since spin and movement advance
 * with those and not with frames. Saved data and the remote switch outlast a single Load, so tests
 * that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrindStageFixture.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingHaptics.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::HapticPulse;
using engine::Vector2;
using engine::Vector3;

class GrindV2Test : public mechanics_testing::GrindStageFixture {
  protected:
    // Sets the preferences ahead of every Load; the haptic and sound checks below run with all
    // three at 1.
    GrindV2Test() {
        for (const char* key : {PrefKeys::sound, PrefKeys::haptic, PrefKeys::music})
            engine::PlayerPrefs::SetInt(key, 1);
    }

    static AudioManager& Audio() { return *AudioManager::instance; }
    static Vector2 Centre(const engine::Component& widget) {
        Vector3 corners[4];
        widget.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // The midpoint of two opposite corners, with z dropped, gives a position the finger can be
        // moved to.
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    struct Rates {
        float dust, sparks, powder;
    };
    // Reads through the stage's current effect pointers, so it reports the chosen record's
    // effects. The values are a copy and do not follow later changes.
    Rates Emission() const {
        return {grind->grindEffect->emission.rateOverTime, grind->sparkEffect->emission.rateOverTime,
                grind->grindPowder->emission.rateOverTime};
    }
    // Steps until percent first reads a fresh count of the stamped coating.
    void Measure() {
        // Works for the first stamp after a Load, when percent is still 0. Once it is above 0, the
        // condition cannot tell a new count from an old one. The 120 frames are two seconds,
        // several measuring periods at the default 0.5.
        ASSERT_GT(FramesUntil([this] { return grind->percent > 0; }, 120), 0)
            << "no count of the erased coating";
    }
};

// Compares exactly, since the rates are set to fixed values and not blended.
void ExpectRates(const char* what, float dust, float sparks, float powder, float d, float s, float p) {
    SCOPED_TRACE(what);
    EXPECT_EQ(dust, d);
    EXPECT_EQ(sparks, s);
    EXPECT_EQ(powder, p);
}

// 32 x 32 texels: 1003 erased is 97.95 %, 1004 is 98.05 %.
TEST_F(GrindV2Test, TheShareRisesFromZeroAndTheStageEndsASecondAfterPassingMaxPercent) {
    struct Case {
        int erased;
        bool ends;
    };
    for (Case c : {Case{1003, false}, Case{1004, true}}) {
        SCOPED_TRACE(c.erased);
        Load();
        // A second covers two measuring periods, so the zero below comes from real counts of an
        // untouched layer.
        harness.StepSeconds(1);
        EXPECT_EQ(grind->percent, 0) << "nothing ground yet";
        EraseTexels(c.erased / 2);
        Measure();
        EXPECT_NEAR(grind->percent, c.erased / 2 * 100.0f / kTexels, 1e-3f) << "the removed share, rising";
        EraseTexels(c.erased);
        // The half-way stamp reads about 49 %, so passing 90 proves that the second stamp has been
        // counted, for 1003 texels as well as for 1004.
        ASSERT_GT(FramesUntil([&] { return grind->percent > 90; }, 120), 0);
        const double passed = engine::Time::timeAsDouble();
        EXPECT_NEAR(grind->percent, c.erased * 100.0f / kTexels, 1e-3f);
        if (!c.ends) {
            // Three seconds would be ample for the one-second ending, so -1 shows that 97.95 %
            // never started it.
            EXPECT_EQ(FramesUntilEnded(3), -1);
            EXPECT_EQ(CoatedTexels(), kTexels - c.erased) << "the rest of the coating stays";
            continue;
        }
        ASSERT_GT(FramesUntilEnded(3), 0);
        // The tolerance is one interval of 0.5, because the end may be noticed only at the next
        // measurement.
        EXPECT_NEAR(engine::Time::timeAsDouble() - passed, 1, 0.5)
            << "one second of settling, within a period";
        // 20 texels were still coated when the limit was passed; the stage removes them itself.
        EXPECT_EQ(CoatedTexels(), 0) << "the rest of the coating vanished at once";
        EXPECT_EQ(Runner().stageName, "Grind");
    }
}

// With the default 98, the name is set from 78.4 %: 802 texels are 78.32 %, 803 are 78.42 %. A stage
// without a bar segment still ends by itself.
TEST_F(GrindV2Test, WithoutABarSegmentTheNameComesAtEightyPerCentOfMaxPercentAndTheStageStillEnds) {
    layout.segment = false;
    Load();
    // Kept for comparison, because the name must stay whatever it was until the threshold is
    // passed.
    const std::string before = Runner().stageName;
    ASSERT_NE(before, "Grind");
    EraseTexels(802);
    Measure();
    // Waits two more periods, so the name had every chance to change at 78.32 % and did not.
    harness.StepSeconds(1);
    EXPECT_EQ(Runner().stageName, before);
    EXPECT_EQ(grind->workRatio, 0) << "no segment, no progress";
    EraseTexels(803);
    harness.StepSeconds(1);
    EXPECT_EQ(Runner().stageName, "Grind");
    EXPECT_FALSE(Ended());
    EraseTexels(kTexels);
    EXPECT_GT(FramesUntilEnded(3), 0);
}

TEST_F(GrindV2Test, IntervalAtOrBelowZeroMeasuresEveryHundredthOfASecond) {
    struct Case {
        float interval, period;
    };
    for (Case c : {Case{0, 0.01f}, Case{-2, 0.01f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.interval);
        layout.interval = c.interval;
        Load();
        EXPECT_FLOAT_EQ(grind->Interval, c.period);
        std::vector<double> changes;
        float last = grind->percent;
        for (int frame = 0; frame < 120; ++frame) {
            // One more texel each frame adds about 0.1 %, so every measurement gives a new
            // percent. The 120 texels reach only 11.7 %, far from ending the stage.
            EraseTexels(frame + 1);  // the coating changes every frame
            harness.Step();
            // An unchanged percent means that no measurement took place in this frame.
            if (grind->percent == last) continue;
            last = grind->percent;
            changes.push_back(engine::Time::timeAsDouble());
        }
        // Three changes are needed for at least two gaps; two seconds at the longest period of 0.5
        // give about four.
        ASSERT_GE(changes.size(), 3u);
        // A period shorter than a frame measures on every frame.
        const double expected = std::max(double(c.period), double(kFrame));
        // Starts at 1 because each gap needs the change before it. Half a frame of tolerance means
        // that the gap must be the right whole number of frames, 30 for 0.5 seconds.
        for (size_t i = 1; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i] - changes[i - 1], expected, kFrame / 2) << "measurement " << i;
    }
}

TEST_F(GrindV2Test, TheSavedToolLevelShowsOneGrinderAndItsEffects) {
    struct Case {
        int saved, record;
    };
    // Levels outside the records are held to the nearest one: 7 selects record 2 and -1 selects
    // record 0.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.saved);
        Data().physicLevels.grindLevel = c.saved;
        Load();
        for (int i = 0; i < kRecords; ++i) {
            const GrindLevelData& record = grind->grindLevelDatas[i];
            const bool selected = i == c.record;
            EXPECT_EQ(record.meshObj->activeSelf(), selected) << "record " << i;
            for (engine::ParticleSystem* effect :
                 {record.grindEffect, record.sparkEffect, record.grindPowder})
                EXPECT_EQ(effect->gameObject()->activeSelf(), selected) << effect->gameObject()->name;
        }
        const GrindLevelData& chosen = grind->grindLevelDatas[c.record];
        // The stage keeps a pointer into the vector itself, not a copy, so the vector must not
        // grow after a record has been chosen.
        EXPECT_EQ(grind->selectedGrindLevel, &chosen);
        EXPECT_EQ(grind->flexHead, chosen.flexHead);
        EXPECT_EQ(grind->grindEffect, chosen.grindEffect);
        EXPECT_EQ(grind->sparkEffect, chosen.sparkEffect);
        EXPECT_EQ(grind->grindPowder, chosen.grindPowder);
    }
    Data().physicLevels.grindLevel = 0;
}

// 4 degrees a physics step: full speed after 25 steps (0.5 s) of holding, still after 25 of release.
TEST_F(GrindV2Test, TheDiscSpinsUpWhileHeldAndDownWhenReleasedOrOverAWidget) {
    Load();
    EXPECT_EQ(grind->flexSpeed, 0);
    harness.Press(ScreenCentre());
    // About 15 steps of 4 degrees, so near 60 of the full 100: moving, but not yet at full speed.
    harness.StepSeconds(0.3f);
    EXPECT_GT(grind->flexSpeed, 0);
    EXPECT_LT(grind->flexSpeed, GrindV2::kFullSpin);
    harness.StepSeconds(0.3f);
    EXPECT_EQ(grind->flexSpeed, GrindV2::kFullSpin);
    // The speed stays constant from here on, so only the rotation can show that the disc is really
    // turning.
    const engine::Quaternion before = grind->flexHead->localRotation();
    harness.Step();
    EXPECT_FALSE(engine::Quat::Approximately(grind->flexHead->localRotation(), before)) << "the disc turns";
    harness.MoveTo(Centre(*hud.gearButton));
    // About 10 steps on the widget take some 40 degrees off the speed, although the finger is
    // still down.
    harness.StepSeconds(0.2f);
    EXPECT_LT(grind->flexSpeed, GrindV2::kFullSpin) << "a finger on a widget is no finger on the grinder";
    EXPECT_FALSE(eraser->enabled());
    harness.Release();
    harness.StepSeconds(0.6f);
    EXPECT_EQ(grind->flexSpeed, 0);
}

// The finger's aim point is 200 pixels above it. Easing covers min(10 x 0.02, 1) = 0.2 of the gap a
// physics step.
TEST_F(GrindV2Test, TheGrinderJumpsToTheAimPointOrEasesThereWithTheRemoteSwitch) {
    for (bool easing : {false, true}) {
        SCOPED_TRACE(easing ? "eases" : "jumps");
        Load();
        // Set after Load, when the stage is already running, so the choice has to be read while it
        // works and not only at its start.
        ZembloManager::instance->grindAB = easing;
        const Vector2 first = ScreenCentre() - Vector2(0, 300);
        harness.Press(first);
        // About 100 steps; easing leaves 0.8 to the power of 100 of the gap, practically nothing,
        // so both modes have arrived before the second move.
        harness.StepSeconds(2);
        ASSERT_TRUE(
            engine::Vec3::Approximately(grind->transform().position(), OnPart(first + Vector2(0, 200))));
        const Vector2 second = first + Vector2(150, 0);
        harness.MoveTo(second);
        const Vector3 from = grind->transform().position();
        // Physics runs at 50 steps a second against 60 frames, so a frame may pass without a step.
        // Stopping at the first change catches the position after exactly one.
        ASSERT_GT(FramesUntil([&] { return grind->transform().position() != from; }, 5), 0);
        const Vector3 aim = OnPart(second + Vector2(0, 200));
        const Vector3 expected = easing ? from + (aim - from) * 0.2f : aim;
        EXPECT_NEAR(glm::length(grind->transform().position() - expected), 0, 1e-4f);
        harness.Release();
    }
    // The instance is shared, so the easing set by the last round is switched off again.
    ZembloManager::instance->grindAB = false;
}

// Dust and powder only while coating comes off; sparks for as long as the disc touches; nothing at rest.
TEST_F(GrindV2Test, DustSparksAndTheHapticFollowTheCoatingComingOff) {
    layout.distance = 1.2f;
    // Measuring every 0.1 seconds instead of 0.5 lets the effects react soon after the coating
    // starts or stops coming off.
    layout.interval = 0.1f;
    Load();
    // Drops whatever was recorded during Load, so the count below covers only this press.
    services.haptics->Clear();
    harness.Press(ScreenCentre());
    ASSERT_GT(FramesUntil([this] { return grind->hapticValue; }, 60), 0) << "no coating came off";
    const Rates open = Emission();
    ExpectRates("grinding", open.dust, open.sparks, open.powder, 60, 60, 30);
    // One continuous haptic for the whole stretch of grinding, not a new one for each step.
    EXPECT_EQ(services.haptics->ContinuousCount(), 1);
    EXPECT_EQ(services.haptics->Calls().back().pulse, HapticPulse::Success);
    EXPECT_TRUE(Audio().otherSource->isPlaying()) << "the grinding sound";
    // The spot under the disc is bare now: nothing more comes off there.
    ASSERT_GT(FramesUntil([this] { return !grind->hapticValue; }, 120), 0);
    const Rates idle = Emission();
    ExpectRates("on bare metal", idle.dust, idle.sparks, idle.powder, 0, 60, 0);
    EXPECT_FALSE(services.haptics->ContinuousPlaying());
    harness.Release();
    // Three frames last 0.05 seconds, enough for at least two physics steps to see the lifted
    // finger.
    harness.Step(3);
    const Rates rest = Emission();
    ExpectRates("released", rest.dust, rest.sparks, rest.powder, 0, 0, 0);
    EXPECT_FALSE(eraser->enabled());
}

// Releasing stops the grinder's sound once: a stop on every idle physics step would fade out the
// next sound the level plays on the same source.
TEST_F(GrindV2Test, AReleasedGrinderLeavesTheNextSoundAlone) {
    Load();
    harness.Press(ScreenCentre());
    harness.StepSeconds(0.5f);
    harness.Release();
    // Longer than the half second the disc needs to run down, so the grinder is fully at rest when
    // the next sound begins.
    harness.StepSeconds(1);
    Audio().LeverStart();
    // Taken after the new sound has started. A fading source still counts as playing, so only an
    // unchanged volume rules out a fade.
    const float volume = Audio().audioSource->volume();
    harness.Step(10);
    EXPECT_TRUE(Audio().audioSource->isPlaying());
    EXPECT_EQ(Audio().audioSource->volume(), volume);
}

}  // namespace
