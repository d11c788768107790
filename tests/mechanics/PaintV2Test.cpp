/*
 * Runs a paint stage frame by frame in a simulated level and checks how coverage, sound, haptics,
 * progress bar and skip button answer to painting and touches. `percent` is the unpainted share:
 * it falls as texels gain alpha, and the stage ends some time after it reads below `minPercent`.
 * Tests fill in `layout` first, then call Load, and those that edit the layer directly usually
 * wait for `percent` to pass 90 so that a real count exists. The helpers read the scene's
 * singletons, so they work only once a level is loaded. A second fixture leaves the level out and
 * calls SetLevel on a bare component with three can records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PaintStageFixture.h"
#include "content/demo/SweepPath.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "level/UIManager.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingHaptics.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::HapticPulse;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector2;
using engine::Vector3;

class PaintV2Test : public mechanics_testing::PaintStageFixture {
  protected:
    PaintV2Test() {
        // Set before any test loads its level, so a value left behind by an earlier test cannot
        // decide the sound and haptic assertions.
        for (const char* key : {PrefKeys::sound, PrefKeys::haptic, PrefKeys::music})
            engine::PlayerPrefs::SetInt(key, 1);
    }

    static AudioManager& Audio() { return *AudioManager::instance; }
    // Needs both the flag and the looping clip in slot 4. When a spray is released the flag drops
    // and slot 5 takes over as the clip.
    static bool SprayLooping() {
        return Audio().first && Audio().audioSource->clip() == Audio().physicClips[4];
    }
    static bool SprayEndPlayed() { return Audio().audioSource->clip() == Audio().physicClips[5]; }
    MeshRenderer& PartRenderer() const { return *part->GetComponent<MeshRenderer>(); }
    // Alpha 127 still counts as unpainted and 128 as painted: texels of 0, 127, 128 and 255 give
    // 2. This count is independent of the stage's own counter, so it can confirm `percent`.
    int PaintedTexels() const {
        int n = 0;
        for (uint8_t a : layer->alphaPlane()) n += a > 127;
        return n;
    }
    // Goes straight through the live bar, so the bar must exist and own that segment. The test
    // that destroys the bar watches the skip button instead.
    float BarFill(int segment) const { return LevelBar::instance->cloneBarValue[segment]->fillAmount(); }
    bool SkipShown() const {
        return UIManager::instance->b_skipStageButton->gameObject()->activeInHierarchy();
    }
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre wherever the pivot
    // lies: (100, 200) and (300, 260) give (200, 230). Callers use the result as a finger
    // position.
    static Vector2 Centre(const engine::Component& widget) {
        Vector3 corners[4];
        widget.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    // Game time at which percent first reads below minPercent; -1 when it does not within `seconds`.
    double TimeBelowMinPercent(float seconds) {
        // The comparison is strict, as a reading equal to the threshold is not below it. The clock
        // is read on the very frame that satisfied it, which lets a caller time the stage's end
        // from there.
        int frames =
            FramesUntil([this] { return paint->percent < paint->minPercent; }, int(seconds / kFrame));
        return frames < 0 ? -1 : engine::Time::timeAsDouble();
    }
};

// Blend factors 1 and 0 let the source replace what is behind it, and depth is written again.
// Queue -1 means no override, leaving the shader's own queue in force.
void ExpectOpaque(const Material& m) {
    EXPECT_EQ(m.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(m.GetInt("_DstBlend"), 0);
    EXPECT_EQ(m.GetInt("_ZWrite"), 1);
    for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
        EXPECT_FALSE(m.IsKeywordEnabled(keyword)) << keyword;
    EXPECT_EQ(m.renderQueue, -1);
}

TEST_F(PaintV2Test, CreationClearsATransparentLayerOverTheReplica) {
    Load();
    GameObject* replica = Child(" (Replica)");
    ASSERT_NE(replica, nullptr);
    // Parented with no offset and unit scale, the replica coincides with the part, so its material
    // is what shows wherever the layer above is still clear.
    EXPECT_EQ(replica->transform().parent(), &part->transform());
    EXPECT_EQ(replica->transform().localPosition(), Vector3(0));
    EXPECT_EQ(replica->transform().localScale(), Vector3(1));
    EXPECT_EQ(replica->GetComponent<engine::MeshFilter>()->mesh,
              part->GetComponent<engine::MeshFilter>()->mesh);
    EXPECT_EQ(replica->GetComponent<MeshRenderer>()->sharedMaterial, replicaMaterial);
    EXPECT_EQ(replica->GetComponent<engine::Collider>(), nullptr) << "the can's rays would hit the replica";

    // Factors 1 and 10 with the premultiply keyword are premultiplied alpha blending. Queue 3000
    // draws the layer after opaque geometry at 2000, so the replica is already there to show
    // through.
    const Material& m = *PartRenderer().sharedMaterial;
    EXPECT_EQ(m.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(m.GetInt("_DstBlend"), 10);
    EXPECT_EQ(m.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(m.renderQueue, 3000);
    // Parts sharing the scene's material keep drawing opaque.
    EXPECT_EQ(partMaterial->renderQueue, 2000);
    EXPECT_EQ(partMaterial->GetInt("_ZWrite"), 1);

    EXPECT_EQ(PaintedTexels(), 0);
    // Multiplying by (1, 1, 1, 0) keeps the colour and drops only the alpha: a base of (0.8, 0.2,
    // 0.1, 1) becomes (0.8, 0.2, 0.1, 0).
    EXPECT_EQ(layer->texture().GetPixel(5, 5),
              engine::Color(layer->base().GetPixel(5, 5)) * engine::Color(1, 1, 1, 0))
        << "cleared to the base colour with no alpha";
    EXPECT_EQ(layer->tint, engine::Color(1)) << "restoring brushes would bring back a clear layer";
    EXPECT_TRUE(layer->enabled());
    EXPECT_FALSE(Ended());
}

// The layer is cleared at creation, so the first fresh count reads about 100 and painting lowers it.
TEST_F(PaintV2Test, EndsOneSecondAfterTheFirstReadingBelowMinPercent) {
    struct Case {
        const char* what;
        int clearBase;  // transparent base texels: a surface more covered than the first reading
        int unpainted;
        bool ends;
    };
    // The first two rows sit one texel apart on either side of `minPercent`; their labels fit 1024
    // texels, where 30 is 2.93 % and 31 is 3.03 %. The last row shows that a reading under zero
    // must end the stage as well.
    const Case cases[] = {
        {"2.9 %", 0, 30, true},
        {"3.03 %", 0, 31, false},
        {"painted whole between two counts", 0, 0, true},
        {"negative", 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout.clearBaseTexels = c.clearBase;
        Load();
        // Before a fresh count `percent` can stand at 0, which is already under the threshold.
        // Waiting for a high reading keeps that zero from being taken for the result of
        // LeaveUnpainted.
        ASSERT_GT(FramesUntil([this] { return paint->percent > 90; }, 60), 0)
            << "no count of the cleared layer";
        LeaveUnpainted(c.unpainted);
        double below = TimeBelowMinPercent(1);
        if (!c.ends) {
            EXPECT_LT(below, 0);
            // The literal 31 is the unpainted count of the one row that must not end, so the two
            // have to change together. The match proves the surface was measured and still judged
            // unfinished.
            EXPECT_NEAR(paint->percent, 31 * 100.0f / kTexels, 1e-4f);
            EXPECT_EQ(FramesUntilEnded(4), -1);
            continue;
        }
        ASSERT_GT(below, 0);
        ASSERT_GT(FramesUntilEnded(2), 0);
        // One second, then a frame between the end target and NextStage.
        EXPECT_NEAR(engine::Time::timeAsDouble() - below, 1 + kFrame, kFrame / 2);
        EXPECT_EQ(Runner().stageName, "Paint");
        EXPECT_TRUE(paint->check);
    }
}

TEST_F(PaintV2Test, AnExactZeroBeforeAnyFreshCountNeverEnds) {
    layout.counterInterval = 1e6f;  // the counter repeats its first reading for the whole test
    Load();
    // The surface really is fully painted here, yet the stage must not end: a zero counts only
    // once the counter has delivered something newer than its first reading.
    PaintTexels(kTexels);
    EXPECT_EQ(FramesUntilEnded(5), -1);
    EXPECT_EQ(paint->percent, 0);
    EXPECT_EQ(paint->workRatio, 0) << "no progress is reported from an unmeasured surface";
}

TEST_F(PaintV2Test, IntervalAtOrBelowZeroMeasuresEveryHalfSecond) {
    struct Case {
        float interval, period;
    };
    for (Case c : {Case{0, 0.5f}, Case{-1, 0.5f}, Case{0.2f, 0.2f}}) {
        SCOPED_TRACE(c.interval);
        layout.interval = c.interval;
        layout.counterInterval = 0;  // every reading counts afresh
        Load();
        EXPECT_FLOAT_EQ(paint->Interval, c.period);
        std::vector<double> changes;
        float last = paint->percent;
        for (int frame = 0; frame < 150; ++frame) {
            // One more texel each frame makes every measurement differ from the last, so none can
            // pass unnoticed. The 150 frames stay well short of covering the surface.
            PaintTexels(frame + 1);  // the surface changes every frame
            harness.Step();
            // Exact comparison is intended: between measurements the stored value is left
            // untouched, so any difference marks a new one.
            if (paint->percent == last) continue;
            last = paint->percent;
            changes.push_back(engine::Time::timeAsDouble());
        }
        ASSERT_GE(changes.size(), 3u);
        // Gaps between successive changes are compared, not absolute times, so the moment of the
        // first measurement does not matter. Measurements land on whole frames, hence the
        // tolerance of one frame.
        for (size_t i = 1; i < changes.size(); ++i)
            EXPECT_NEAR(changes[i] - changes[i - 1], c.period, kFrame) << "measurement " << i;
    }
}

// The part fills the screen, so every aim point lies on it.
TEST_F(PaintV2Test, ATouchBeginningOnAHudButtonNeitherSpraysNorPaints) {
    struct Case {
        const char* where;
        bool onHud;
    };
    for (Case c : {Case{"on the settings button", true}, Case{"on the part", false}}) {
        SCOPED_TRACE(c.where);
        layout.distance = 1.2f;
        Load();
        StepUntilReady();
        // Drops any pulses from loading and getting ready, so the count below belongs to this
        // press alone.
        services.haptics->Clear();
        Vector2 finger = c.onHud ? Centre(*hud.gearButton) : ScreenCentre();
        harness.Press(finger);
        harness.Step(30);
        // The aim point lies 200 above the finger. A finger on the button therefore still aims at
        // the part, and only the finger's own position can be what blocks the spray.
        EXPECT_TRUE(
            engine::Vec3::Approximately(paint->transform().position(), OnPart(finger + Vector2(0, 200))))
            << "the can follows the aim point either way";
        EXPECT_EQ(painter->enabled(), !c.onHud);
        EXPECT_EQ(PaintedTexels() > 0, !c.onHud);
        EXPECT_EQ(SprayLooping(), !c.onHud);
        EXPECT_EQ(paint->spreyEffect->emission.rateOverTime, c.onHud ? 0 : 100);
        EXPECT_EQ(paint->spreyPress->activeSelf(), !c.onHud);
        EXPECT_EQ(paint->spreyDefault->activeSelf(), c.onHud);
        EXPECT_EQ(services.haptics->PulseCount(HapticPulse::RigidImpact) > 0, !c.onHud);
        harness.Release();
        // The release is checked after a frame has run, giving the stage a chance to react to it.
        harness.Step();
        EXPECT_EQ(SprayEndPlayed(), !c.onHud) << "a tap on the HUD plays no spray end";
        EXPECT_FALSE(painter->enabled());
    }
}

TEST_F(PaintV2Test, ASprayReleasedOverAHudButtonStillStops) {
    layout.distance = 1.2f;
    Load();
    StepUntilReady();
    harness.Press(ScreenCentre());
    harness.Step(10);
    ASSERT_TRUE(SprayLooping());
    // The press began on the part, so this touch is a real spray that wanders onto a widget,
    // unlike one that starts there.
    harness.MoveTo(Centre(*hud.gearButton));
    harness.Step(5);
    EXPECT_FALSE(painter->enabled()) << "no paint under a widget";
    harness.Release();
    harness.Step();
    // Painting was already off under the widget, but the loop, the jet and the pressed model still
    // need the release. Ignoring every touch over the HUD would leave them running.
    EXPECT_FALSE(Audio().first);
    EXPECT_TRUE(SprayEndPlayed());
    EXPECT_EQ(paint->spreyEffect->emission.rateOverTime, 0);
    EXPECT_TRUE(paint->spreyDefault->activeSelf());
    EXPECT_FALSE(paint->spreyPress->activeSelf());
}

// The stand-in stage after the paint stage owns a segment too: a paint stage without its own
// would fill that one.
TEST_F(PaintV2Test, TheBarFollowsOnlyWithASegmentAndTheStageEndsEitherWay) {
    for (bool segment : {true, false}) {
        SCOPED_TRACE(segment ? "own segment" : "no segment");
        layout.segment = segment;
        layout.nextSegment = true;
        Load();
        ASSERT_GT(FramesUntil([this] { return paint->percent > 90; }, 60), 0);
        LeaveUnpainted(50);  // about 95 % painted: past the skip threshold, short of the end
        harness.StepSeconds(4);
        // The offer depends on the stage owning a segment, not on the bar object: the test that
        // destroys the bar still expects the button.
        EXPECT_EQ(SkipShown(), segment);
        if (segment) {
            EXPECT_GT(BarFill(0), 0.8f);
            // With 50 of 1024 texels left the target is about 0.951. After 240 frames at 60 a
            // second the shown value has closed about 98 % of the gap, near 0.93, so it lies
            // between both bounds.
            EXPECT_LT(BarFill(0), 1 - paint->percent / 100) << "the shown value lags behind";
        } else {
            EXPECT_EQ(BarFill(0), 0) << "the next stage's segment";
        }
        EXPECT_FALSE(Ended());
        LeaveUnpainted(10);
        EXPECT_GT(FramesUntilEnded(2), 0);
        EXPECT_FALSE(SkipShown());
    }
}

// The bar routine asks for the bar every frame: a level that has lost it is told once per caller, and
// the stage still offers its skip and ends.
TEST_F(PaintV2Test, ALevelWithoutItsBarSaysSoOnceAndThePaintStageStillEnds) {
    Load();
    // Destroyed after loading, so the stage starts with a bar in the scene and its routine has to
    // cope with losing it.
    GameObject::Destroy(LevelBar::instance->gameObject());
    ASSERT_GT(FramesUntil([this] { return paint->percent > 90; }, 60), 0);
    LeaveUnpainted(50);
    harness.StepSeconds(4);
    EXPECT_TRUE(SkipShown());
    LeaveUnpainted(10);
    EXPECT_GT(FramesUntilEnded(2), 0);
    // Gives the runner time to ask for the bar too, after the stage has ended.
    harness.StepSeconds(1);
    std::vector<std::string> missing;
    for (const engine::LogLine& line : engine::Log::Lines())
        if (line.text.starts_with("Missing ")) missing.push_back(line.text);
    // Comparing whole vectors fixes the number and order of lines as well as their text: a repeat
    // from the routine that asks every frame would fail here.
    EXPECT_EQ(missing, (std::vector<std::string>{
                           SceneSingleton::MissingLine("LevelBar", "CoverageStage::BarRoutine"),
                           SceneSingleton::MissingLine("LevelBar", "StageManager::WaitForSparkles")}));
}

// Shown value v closes min(frame time, 1) of its gap each frame: 0.9 (1 - (59/60)^n) passes 0.8 after
// 131 frames, plus up to one measurement period before the bar learns of the paint.
TEST_F(PaintV2Test, TheSkipButtonShowsWhenTheLaggingBarPassesEightyPerCent) {
    Load();
    ASSERT_GT(FramesUntil([this] { return paint->percent > 90; }, 60), 0);
    LeaveUnpainted(kTexels / 10);
    int frames = FramesUntil([this] { return SkipShown(); }, 400);
    EXPECT_GE(frames, 131);
    // Allows two spans of 12 frames and one more on top of the computed 131, so the button must
    // appear between frames 131 and 156.
    EXPECT_LE(frames, 131 + 2 * 12 + 1);
    EXPECT_EQ(Runner().stageName, "Paint");
}

TEST_F(PaintV2Test, SkipMakesThePaintedLayerOpaqueOnceForAllLaterSkips) {
    layout.nextSegment = true;
    Load();
    ASSERT_GT(FramesUntil([this] { return paint->percent > 90; }, 60), 0);
    LeaveUnpainted(kTexels / 10);
    ASSERT_GT(FramesUntil([this] { return SkipShown(); }, 400), 0);
    harness.Press(ScreenCentre());  // spraying when the skip comes
    harness.Step(3);
    ASSERT_TRUE(SprayLooping());
    // No frame runs between this release and the click, so the spray has not been stopped in the
    // usual way and the skip itself must silence the loop. The checks that follow also run without
    // a step, so the skip has to act at once.
    harness.Release();
    UIManager::instance->b_skipStageButton->Click();

    EXPECT_TRUE(Ended());
    EXPECT_TRUE(paint->check);
    EXPECT_FALSE(Audio().first);
    EXPECT_FALSE(layer->enabled()) << "painting stops";
    GameObject* end = Child(" (co)");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetComponent<engine::MeshFilter>()->mesh, part->GetComponent<engine::MeshFilter>()->mesh);
    EXPECT_EQ(end->GetComponent<engine::Collider>(), nullptr);
    const MeshRenderer& shown = *end->GetComponent<MeshRenderer>();
    // The copy needs a material of its own, separate from the part's, while its texture is the
    // layer's own object and not a duplicate.
    ASSERT_TRUE(shown.hasOwnMaterial());
    EXPECT_NE(shown.sharedMaterial, PartRenderer().sharedMaterial);
    EXPECT_EQ(shown.sharedMaterial->mainTexture.get(), &layer->texture()) << "it shows the painted layer";
    ExpectOpaque(*shown.sharedMaterial);
    ExpectOpaque(*PartRenderer().sharedMaterial);
    EXPECT_FALSE(PartRenderer().enabled());
    EXPECT_FALSE(Child(" (Replica)")->activeSelf());

    // The next stage's own skip leaves the painted part alone.
    ASSERT_GT(FramesUntil([] { return StageActive(1); }, 200), 0);
    // Shown by hand, so the second click does not depend on the next stage offering a skip. If the
    // paint stage still listened to the button, this click would add another copy.
    UIManager::instance->ShowSkipButton();
    UIManager::instance->b_skipStageButton->Click();
    int copies = 0;
    for (engine::Transform* child : part->transform().children())
        copies += child->gameObject()->name == "Hood (co)";
    EXPECT_EQ(copies, 1);
}

TEST_F(PaintV2Test, SweepingTheCanOverThePartPaintsItUntilTheStageEnds) {
    Load();
    StepUntilReady();
    content::SweepPath::Options sweep;
    sweep.rowSpacing = 120;
    sweep.margin = 30;
    std::vector<Vector2> path = content::SweepPath::Over(*part, *engine::Camera::main(), sweep);
    ASSERT_FALSE(path.empty());
    harness.Press(path.front());
    int halfway = -1;
    for (size_t i = 0; i < path.size() && !Ended(); ++i) {
        harness.MoveTo(path[i]);
        harness.Step();
        // Records the first path index at which less than half is left. Requiring more than 0
        // shuts out the zero that stands before the first count.
        if (halfway < 0 && paint->percent > 0 && paint->percent < 50) halfway = static_cast<int>(i);
    }
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, static_cast<int>(path.size()) * 3 / 4) << "paint follows the can down the part";
    // The path can run out before the last measurement and the one-second delay have passed, so
    // the finger stays down while the stage finishes.
    if (!Ended()) FramesUntilEnded(3);  // still holding the can
    ASSERT_TRUE(Ended());
    EXPECT_LT(paint->percent, paint->minPercent);
    // Integer arithmetic: with 1024 texels the bound is 993. It checks the layer's alpha directly,
    // apart from the percentage the stage reported.
    EXPECT_GE(PaintedTexels(), kTexels * 97 / 100);
    EXPECT_GT(services.haptics->PulseCount(HapticPulse::RigidImpact), 0);
    EXPECT_FALSE(Audio().first) << "the spray sound stops with the stage";
    harness.Release();
    harness.StepSeconds(1.1f);
    EXPECT_EQ(BarFill(0), 1) << "the runner completes the segment";
    GameObject* end = Child(" (co)");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->activeInHierarchy());
    EXPECT_FALSE(PartRenderer().enabled());
}

// SetLevel runs before creation, on the scene's records.
class PaintSetLevelTest : public ::testing::Test {
  protected:
    // The holder is switched off before the component is added, so the stage does not start and
    // SetLevel meets the records as authored. `harness` is a member, so it already exists when
    // this body creates objects.
    PaintSetLevelTest() {
        engine::Log::SetEcho(false);
        holder = GameObject::Create("Paint");
        holder->SetActive(false);
        paint = holder->AddComponent<PaintV2>();
        for (int i = 0; i < 3; ++i) {
            PaintLevelData r;
            r.meshObj = GameObject::Create("Can" + std::to_string(i), &holder->transform());
            r.spreyDefault = GameObject::Create("Default", &r.meshObj->transform());
            r.spreyPress = GameObject::Create("Press", &r.meshObj->transform());
            r.spreyEffect =
                GameObject::Create("Jet", &r.meshObj->transform())->AddComponent<engine::ParticleSystem>();
            // Each level authored a little differently; only the models may differ in play.
            r.spreyDefault->transform().SetLocalPosition({0, 0.1f * i, 0});
            r.spreyPress->transform().SetLocalRotation(engine::Quat::Euler(10.0f * i, 0, 0));
            r.spreyEffect->transform().SetLocalPosition({0, 0, 0.2f * i});
            r.spreyEffect->transform().SetLocalRotation(engine::Quat::Euler(0, 5.0f * i, 0));
            r.spreyEffect->main.startColor = engine::MinMaxGradient(engine::Color(0.1f * i, 0.5f, 0.9f, 1));
            paint->paintLevelDatas.push_back(r);
        }
    }
    // The echo setting outlives the fixture, so it is put back for the tests that follow.
    ~PaintSetLevelTest() override { engine::Log::SetEcho(true); }

    engine::Harness harness;
    GameObject* holder = nullptr;
    PaintV2* paint = nullptr;
};

TEST_F(PaintSetLevelTest, SelectsOneCanAndPutsEveryLevelWhereTheFirstSprays) {
    struct Case {
        int level, selected;
    };
    // The cases run in turn on one component, so each call must also undo the previous choice.
    // Out-of-range levels go to the nearest end: 5 selects record 2 and -1 selects record 0.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{5, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.level);
        paint->SetLevel(c.level);
        const auto& records = paint->paintLevelDatas;
        // The selection is a pointer into the vector, not a copy, so growing `paintLevelDatas`
        // after SetLevel could leave it dangling.
        ASSERT_EQ(paint->currentPaintLevel, &records[c.selected]);
        EXPECT_EQ(paint->spreyDefault, records[c.selected].spreyDefault);
        EXPECT_EQ(paint->spreyPress, records[c.selected].spreyPress);
        EXPECT_EQ(paint->spreyEffect, records[c.selected].spreyEffect);
        for (int i = 0; i < 3; ++i) {
            const PaintLevelData& r = records[i];
            const bool on = i == c.selected;
            EXPECT_EQ(r.meshObj->activeSelf(), on) << i;
            EXPECT_EQ(r.spreyDefault->activeSelf(), on) << i;
            EXPECT_FALSE(r.spreyPress->activeSelf()) << "shown only while spraying";
            EXPECT_EQ(r.spreyEffect->gameObject()->activeSelf(), on) << i;
            EXPECT_EQ(r.spreyDefault->transform().localPosition(),
                      records[0].spreyDefault->transform().localPosition());
            EXPECT_EQ(r.spreyPress->transform().localRotation(),
                      records[0].spreyPress->transform().localRotation());
            EXPECT_EQ(r.spreyEffect->transform().localPosition(),
                      records[0].spreyEffect->transform().localPosition());
            EXPECT_EQ(r.spreyEffect->transform().localRotation(),
                      records[0].spreyEffect->transform().localRotation());
            EXPECT_EQ(r.spreyEffect->main.startColor.colorMax,
                      records[0].spreyEffect->main.startColor.colorMax);
        }
    }
    // The log lines carry the level that was asked for, 5 and -1, not the record chosen in its
    // place.
    EXPECT_TRUE(engine::Log::Contains("5 grind level countu BUYUKMUS"));
    EXPECT_TRUE(engine::Log::Contains("-1 grind level num 0dan küçük"));
}

}  // namespace
