/*
 * Builds a progress bar from a hand-made segment prefab and checks its layout, icons, fill,
 * colouring and the analytics events sent when a stage is completed. MakeBar only sets the fields;
 * the segments appear when the test steps a frame, or when it calls CreateSlider itself. Tests
 * then drive the bar through StageValueChange and StageComplate and read the segments back from
 * barsTransform and cloneBarValue. Completion runs over several frames, so the order and number of
 * steps matter in those tests.
 */
#include <string>
#include <vector>

#include "HudTestKit.h"
#include "level/LevelBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hud_testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;

// Grey marks a point not yet completed; the bar is given gold as its stage colour, so the two tell
// recoloured points apart.
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kGold{1, 0.8f, 0, 1};

// Stands in for the segment prefab. The child names Fill, Info and Point are part of the contract,
// as segments are searched by name.
GameObject* Segment(Transform* parent) {
    GameObject* root = GameObject::Create("Segment", parent);
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    // With anchor and pivot on the left edge, a segment's anchored x is the distance of its left
    // side from the bar's left side, which the layout cases rely on.
    rect->SetPivot({0, 0.5f});
    // The width of 10 is replaced by the layout, while the height of 40 has to survive it.
    rect->SetSizeDelta({10, 40});
    auto* fill = GameObject::Create("Fill", &root->transform())->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->SetFillAmount(0);
    GameObject* info = GameObject::Create("Info", &root->transform());
    // One inactive child per icon, named by InfoImageName, so an icon seen active later was
    // switched on by the bar.
    for (int i = 0; i < kInfoImageCount; ++i)
        GameObject::Create(std::string(InfoImageName(static_cast<InfoImage>(i))), &info->transform())
            ->SetActive(false);
    GameObject::Create("Point", &root->transform())->AddComponent<Image>()->color = kGrey;
    return root;
}

class LevelBarTest : public HudTest {
  protected:
    LevelBar* MakeBar(float width, std::vector<InfoImage> icons) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* object = GameObject::Create("LevelBar", &canvas->transform());
        object->AddComponent<RectTransform>()->SetSizeDelta({width, 40});
        auto* bar = object->AddComponent<LevelBar>();
        // Segments are placed under the bar's own object, whose width is therefore the width they
        // share.
        bar->bars = &object->transform();
        bar->p_Bar = engine::Prefab(Segment);
        bar->levelStageColor = kGold;
        bar->infoImages = std::move(icons);
        return bar;
    }

    static Color PointColor(LevelBar* bar, int i) {
        return bar->barsTransform[i]->Find("Point")->gameObject()->GetComponent<Image>()->color;
    }
    static bool Coloured(LevelBar* bar, int i) { return PointColor(bar, i) == kGold; }
};

// Each segment gets an equal slot of width / count, is narrower than it by space and sits in its
// middle. For 400, 4 and 10 the slot is 100, the segment 90 wide, and x starts at 10 / 2 = 5 and
// grows by 100.
struct LayoutCase {
    float width;
    int count;
    float space;
    float segmentWidth;
    std::vector<float> x;
};

TEST_F(LevelBarTest, SegmentsShareTheBarWidthLeftToRightAndTheLastHasNoPoint) {
    const LayoutCase cases[] = {
        {500, 5, 0, 100, {0, 100, 200, 300, 400}},
        {400, 4, 10, 90, {5, 105, 205, 305}},
        {300, 1, 0, 300, {0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " segments in " + std::to_string(int(c.width)));
        LevelBar* bar = MakeBar(c.width, std::vector<InfoImage>(c.count, InfoImage::Paint));
        // No frame has been stepped since MakeBar, so the segments counted below come from this
        // call alone.
        bar->CreateSlider(c.count, c.space);
        ASSERT_EQ(bar->barsTransform.size(), size_t(c.count));
        ASSERT_EQ(bar->cloneBarValue.size(), size_t(c.count));
        for (int i = 0; i < c.count; ++i) {
            auto* rect = bar->barsTransform[i]->gameObject()->GetComponent<RectTransform>();
            EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.segmentWidth);
            EXPECT_FLOAT_EQ(rect->sizeDelta().y, 40) << "keeps its own height";
            EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.x[i]);
            // A point is shown between one segment and the next, so the last has none, and neither
            // has a bar with a single segment.
            EXPECT_EQ(bar->barsTransform[i]->Find("Point")->gameObject()->activeSelf(), i < c.count - 1);
        }
    }
}

TEST_F(LevelBarTest, AtStartEachSegmentShowsOnlyItsOwnIcon) {
    std::vector<InfoImage> icons = {InfoImage::Screw, InfoImage::Grinding, InfoImage::Paint,
                                    InfoImage::Cable};
    LevelBar* bar = MakeBar(400, icons);
    harness.Step();
    ASSERT_EQ(bar->barsTransform.size(), icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        Transform* info = bar->barsTransform[i]->Find("Info");
        // Checks the icons that must stay hidden too, so a segment showing two of them fails.
        for (Transform* icon : info->children())
            EXPECT_EQ(icon->gameObject()->activeSelf(), icon->gameObject()->name == InfoImageName(icons[i]))
                << "segment " << i << " icon " << icon->gameObject()->name;
    }
}

TEST_F(LevelBarTest, ProgressGoesToItsSegmentAndIndexesPastTheBarAreIgnored) {
    LevelBar* bar = MakeBar(300, {InfoImage::Screw, InfoImage::Paint, InfoImage::Washing});
    harness.Step();
    bar->StageValueChange(1, 0.4f);
    // Three segments have indexes 0 to 2, so 3 is the first one past the end and -1 lies before
    // the start. Neither call may change a fill or fail.
    bar->StageValueChange(3, 0.9f);
    bar->StageValueChange(-1, 0.9f);
    EXPECT_FLOAT_EQ(bar->cloneBarValue[0]->fillAmount(), 0);
    EXPECT_FLOAT_EQ(bar->cloneBarValue[1]->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->cloneBarValue[2]->fillAmount(), 0);
}

TEST_F(LevelBarTest, CompletingTheThirdAfterTwoRecoloursOnePerFrameThenFillsTheThird) {
    LevelBar* bar = MakeBar(400, std::vector<InfoImage>(4, InfoImage::Hammer));
    harness.Step();
    bar->StageComplate(1);
    // An empty segment takes one second to fill, so 1.2 s is enough for the first to become full
    // and coloured.
    harness.StepSeconds(1.2f);
    // The second is set full beforehand, so completing two stages only has to recolour and is done
    // within 0.1 s.
    bar->StageValueChange(1, 1);
    bar->StageComplate(2);
    harness.StepSeconds(0.1f);
    ASSERT_TRUE(Coloured(bar, 0) && Coloured(bar, 1));

    // Only the colours are put back; the first two fills stay at 1. The next completion therefore
    // meets two full segments and a third that is half full.
    for (int i = 0; i < 3; ++i)
        bar->barsTransform[i]->Find("Point")->gameObject()->GetComponent<Image>()->color = kGrey;
    bar->StageValueChange(2, 0.5f);
    bar->StageComplate(3);
    EXPECT_TRUE(Coloured(bar, 0)) << "a full segment is coloured at once";
    EXPECT_FALSE(Coloured(bar, 1));
    harness.Step();
    EXPECT_TRUE(Coloured(bar, 1)) << "the next full one on the next frame";
    EXPECT_FALSE(Coloured(bar, 2));
    EXPECT_LT(bar->cloneBarValue[2]->fillAmount(), 1);

    int frames = 0;
    // The limit of 200 frames ends the loop if the colour never comes; the frame count below then
    // fails the test.
    while (!Coloured(bar, 2) && frames < 200) {
        float before = bar->cloneBarValue[2]->fillAmount();
        harness.Step();
        ++frames;
        // The fill continues from the 0.5 already reached and may not drop back to start again.
        EXPECT_GE(bar->cloneBarValue[2]->fillAmount(), before);
    }
    EXPECT_FLOAT_EQ(bar->cloneBarValue[2]->fillAmount(), 1);
    EXPECT_NEAR(frames, 30, 2) << "half a segment at one segment per second";
    harness.StepSeconds(1);
    EXPECT_FALSE(Coloured(bar, 3)) << "segments past the count stay as they are";
}

TEST_F(LevelBarTest, ACountBeyondTheSegmentsColoursThemAllAndStops) {
    LevelBar* bar = MakeBar(200, std::vector<InfoImage>(2, InfoImage::Door));
    harness.Step();
    bar->StageComplate(5);
    // Three seconds leave room for two full one-second fills, after which the routine must have
    // ended instead of waiting for segments that do not exist.
    harness.StepSeconds(3);
    EXPECT_TRUE(Coloured(bar, 0) && Coloured(bar, 1));
    EXPECT_EQ(bar->runningRoutineCount(), 0);
}

TEST_F(LevelBarTest, ASkippedStageSendsNoStageFinishedEventButTheNextCompletionDoes) {
    AddTelemetry();
    auto* stages = GameObject::Create("STAGES")->AddComponent<StageManager>();
    stages->SetEnabled(false);  // its level preparation is not under test
    LevelBar* bar = MakeBar(300, std::vector<InfoImage>(3, InfoImage::Paint));
    harness.Step();
    // Drops whatever was recorded during start-up, so only events from the completions are
    // counted.
    services.analytics->Clear();

    stages->stageName = "Paint";
    // The flag covers a single completion: StageComplate clears it again, which is why the second
    // call below does send its event.
    bar->skipControlStage = true;
    bar->StageComplate(1);
    EXPECT_FALSE(bar->skipControlStage);
    EXPECT_TRUE(services.analytics->Events("stage_finished_completely").empty());

    stages->stageName = "Grind";
    bar->StageComplate(2);
    auto sent = services.analytics->Events("stage_finished_completely");
    ASSERT_EQ(sent.size(), 1u);
    // The current_stage value is the zero-based index of the finished stage, so completing a count
    // of 2 reports 1.
    EXPECT_EQ(
        sent[0].ToJsonLine(),
        R"({"kind":"custom","name":"stage_finished_completely","level":1,"params":[["current_stage",1],["stage_name","Grind"]]})");
}

TEST_F(LevelBarTest, ACompletionOutsideARestorationLevelSendsNoStageEvent) {
    AddTelemetry();
    // No StageManager is created here, which is what makes this a scene outside a restoration
    // level; the completion has to cope with its absence.
    LevelBar* bar = MakeBar(300, std::vector<InfoImage>(2, InfoImage::Paint));
    harness.Step();
    services.analytics->Clear();
    bar->StageComplate(1);
    EXPECT_TRUE(services.analytics->Events("stage_finished_completely").empty());
}

TEST_F(LevelBarTest, LevelTextShowsTheLevelAndTheNext) {
    LevelBar* bar = MakeBar(100, {InfoImage::Body});
    auto* current = GameObject::Create("Current")->AddComponent<engine::Text>();
    auto* next = GameObject::Create("Next")->AddComponent<engine::Text>();
    bar->m_CurrentLevelText = current;
    bar->m_NextLevelText = next;
    // The first text gets the number as passed and the second that number plus one.
    bar->LevelText(7);
    EXPECT_EQ(current->text, "7");
    EXPECT_EQ(next->text, "8");
}

}  // namespace
}  // namespace hud_testing
