/*
 * Runs a level to its end and checks what follows: the level count, the win effect, the scene
 * opened next, the adverts asked for and the milestone tokens tracked. Most tests set the remote
 * values and the saved level first, then call LoadQuickLevel, whose single stage finishes by
 * itself, and step frames until a condition holds. Others raise the ride events that stand for the
 * player's choice. Outcomes are read from the scene name, the game data and the recording
 * services.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingAttribution.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/VectorMath.h"
#include "support/LevelFixture.h"
#include "support/TestStage.h"

namespace {

using game_testing::TestLevel;
using Stage = game_testing::TestLevel::Stage;

constexpr int kEndFrames = 60 * 10;  // far more than any level end sequence takes

class LevelEndTest : public game_testing::LevelFixture {
  protected:
    // A one-stage level that finishes its stage as soon as it is shown.
    void LoadQuickLevel(LevelType type = LevelType::Normal) {
        level.levelType = type;
        level.stages = {Stage().Segment()};
        Load();
        ASSERT_GT(FramesUntil([] { return StageActive(0); }), 0);
        // Set only once the stage is active, since its mechanic is looked up in the loaded scene.
        // The stage then finishes during later frames, when the calling test steps them.
        TestLevel::StageMechanic(0)->finishAfterFrames = 1;
    }
    bool LeftTheLevel() const { return Scene() != TestLevel::kScene; }
    // Counts how often the game asked whether an interstitial is ready, so a request shows up even
    // when no advert is available.
    int InterstitialRequests() const { return services.ads->Count("interstitial_ready"); }
    const std::vector<std::string>& Tokens() const { return services.attribution->Tokens(); }
};

TEST_F(LevelEndTest, ANormalLevelRaisesTheLevelCountOnceBeforeTheSaleOpens) {
    Data().level = 4;
    LoadQuickLevel();
    // Stops on the frame that asks for the next scene while the level is still loaded. This shows
    // that the count goes from 4 to 5 before the change, and the checks after the step show that
    // the change does not raise it again.
    ASSERT_GT(FramesUntil([] { return engine::SceneManager::IsLoadPending(); }, kEndFrames), 0);
    EXPECT_EQ(Data().level, 5);
    EXPECT_EQ(Scene(), TestLevel::kScene);

    harness.Step();
    EXPECT_EQ(Scene(), "Auction");
    EXPECT_EQ(Data().level, 5);
}

TEST_F(LevelEndTest, TheEndShowsTheWinEffectAndTheStartViewBeforeLeaving) {
    // The stage's view is moved 3 units from the start view, so finding the camera at the start
    // position proves that it came back.
    level.stages = {Stage().View(level.cameraStart + engine::Vector3(0, 0, 3))};
    Load();
    ASSERT_GT(FramesUntil([] { return StageActive(0); }), 0);
    TestLevel::StageMechanic(0)->Finish();
    engine::GameObject* win = GameManager::instance->WinEffect;
    ASSERT_GT(FramesUntil([win] { return win->activeSelf(); }, kEndFrames), 0);
    EXPECT_TRUE(engine::Vec3::Approximately(TestLevel::Camera()->transform().position(), level.cameraStart));
    EXPECT_FALSE(StageActive(0));
}

TEST_F(LevelEndTest, ASecretLevelKeepsTheLevelCountShowsItsPopUpAndOpensTheGarage) {
    // Without an advert ready, nothing holds up the way out, and the wait measured below is the
    // pop-up's alone.
    services.ads->interstitialReady = false;
    Data().level = 7;
    LoadQuickLevel(LevelType::Secret);
    engine::GameObject* popUp = Runner().popUp;
    ASSERT_GT(FramesUntil([popUp] { return popUp->activeSelf(); }, kEndFrames), 0);
    EXPECT_EQ(Scene(), TestLevel::kScene);

    // The pop-up stays for two seconds, 120 frames, and the scene changes one frame later.
    EXPECT_NEAR(FramesUntil([this] { return LeftTheLevel(); }, kEndFrames), 2 * 60 + 1, 1);
    EXPECT_EQ(Scene(), "garage");
    EXPECT_EQ(Data().level, 7);
}

TEST_F(LevelEndTest, TheLevelStartIsReportedWithTheKindOfLevel) {
    for (LevelType type : {LevelType::Normal, LevelType::Secret}) {
        // The level is loaded twice in this test; without clearing, the start reported by the
        // first load would still be in the record.
        services.analytics->Clear();
        LoadQuickLevel(type);
        const engine::AnalyticsRecord* started = nullptr;
        for (const engine::AnalyticsRecord& r : services.analytics->Records())
            if (r.kind == engine::AnalyticsRecord::Kind::LevelStarted) started = &r;
        ASSERT_NE(started, nullptr);
        // The parameter is a variant, so reading it as a string also requires that it was sent as
        // one.
        const engine::AnalyticsValue* kind = started->Param("level_type");
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(std::get<std::string>(*kind), ToString(type));
    }
}

// The two values act independently: expertiseAB picks which sale scene opens, and
// levelEndInterstitialAB decides whether the way there passes through the router.
struct SaleRouteCase {
    int expertiseAB;
    int levelEndInterstitialAB;
    const char* scene;
    bool throughTheRouter;  // an interstitial is asked for first
};

void PrintTo(const SaleRouteCase& c, std::ostream* os) {
    *os << "expertiseAB " << c.expertiseAB << ", level_end_interstitialAB " << c.levelEndInterstitialAB;
}

class SaleRouteTest : public LevelEndTest, public ::testing::WithParamInterface<SaleRouteCase> {};

TEST_P(SaleRouteTest, TheLevelEndOpensTheSaleOfTheFlowDirectlyOrThroughTheRouter) {
    const SaleRouteCase& c = GetParam();
    Remote("expertise", c.expertiseAB);
    Remote("level_end_interstitial", c.levelEndInterstitialAB);
    services.ads->interstitialReady = false;  // the router goes on at once
    LoadQuickLevel();
    ASSERT_GT(FramesUntil([this] { return LeftTheLevel(); }, kEndFrames), 0);
    EXPECT_EQ(Scene(), c.scene);
    // The scene is the same with or without the router, so only the advert request tells the two
    // routes apart.
    EXPECT_EQ(InterstitialRequests() > 0, c.throughTheRouter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaleRouteTest,
                         ::testing::Values(SaleRouteCase{0, 0, "Auction", false},
                                           SaleRouteCase{1, 0, "PlateAuction", false},
                                           SaleRouteCase{0, 1, "Auction", true},
                                           SaleRouteCase{1, 1, "PlateAuction", true}));

TEST_F(LevelEndTest, UnderTheDriveVariantTheEndScreenStaysUntilThePlayerDeclines) {
    Remote("level_car_drive", 1);
    Data().level = 9;
    int driveOffers = 0;
    EventManager::LevelCarDrive.Add(this, [&driveOffers] { ++driveOffers; });
    LoadQuickLevel();
    ASSERT_GT(FramesUntil([&driveOffers] { return driveOffers > 0; }, kEndFrames), 0);
    EXPECT_EQ(Data().level, 10);
    // FramesUntil gives -1 when the condition never held, so the level stayed open for all 600
    // frames.
    EXPECT_EQ(FramesUntil([this] { return LeftTheLevel(); }, kEndFrames), -1);
    EXPECT_TRUE(Tokens().empty()) << "the milestone goes with the player's choice";

    // Raising this event is the player's decline. It opens the sale on the next frame and tracks
    // the token for level 10, which the level end had held back, without raising the count again.
    EventManager::LevelEndOpen();
    harness.Step();
    EXPECT_EQ(Scene(), "Auction");
    EXPECT_EQ(Data().level, 10);
    EXPECT_EQ(Tokens().size(), 1u);
    EventManager::LevelCarDrive.Remove(this);
}

// The ride panel's decline runs the whole level end again; the level was counted already, and
// the end goes on to the sale instead of holding for the ride a second time.
TEST_F(LevelEndTest, DecliningTheRideAfterTheEndDoesNotCountTheLevelTwiceAndOpensTheSale) {
    Remote("level_car_drive", 1);
    Data().level = 2;
    LoadQuickLevel();
    ASSERT_GT(FramesUntil([] { return Data().level == 3; }, kEndFrames), 0);
    // The count is raised before the end has finished, so a few more frames are stepped before the
    // ride is declined.
    harness.Step(5);

    Runner().DenyRide();
    harness.Step();
    EXPECT_EQ(Data().level, 3);
    EXPECT_EQ(Scene(), "Auction");
}

TEST_F(LevelEndTest, TheRideOpensTheFreeDriveLevelWithThisLevelsCar) {
    level.levelValue = 4;
    LoadQuickLevel();
    EventManager::LevelCarDriveScene();
    harness.Step();
    EXPECT_EQ(Scene(), "FreeDriveCarMain");
    // The car is handed over through the preferences, because the free drive level is a different
    // scene.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::FreeDriveLevelValue), 4);
}

struct MilestoneCase {
    int levelBefore;
    int milestone;  // 0: none
};

void PrintTo(const MilestoneCase& c, std::ostream* os) {
    *os << "from level " << c.levelBefore;
}

class MilestoneTest : public LevelEndTest, public ::testing::WithParamInterface<MilestoneCase> {};

// Only landing exactly on a milestone counts: 9 to 10 tracks a token, while 8 to 9 and 10 to 11 do
// not. The counts are those after the level end, one above levelBefore.
TEST_P(MilestoneTest, TheLevelEndThatReachesAMilestoneTracksItsToken) {
    const MilestoneCase& c = GetParam();
    Data().level = c.levelBefore;
    LoadQuickLevel();
    ASSERT_GT(FramesUntil([this] { return LeftTheLevel(); }, kEndFrames), 0);
    if (c.milestone == 0) {
        EXPECT_TRUE(Tokens().empty());
    } else {
        std::string token = engine::Services::Settings().LevelMilestoneToken(c.milestone);
        // An empty token would mean the settings have none for this milestone, and the comparison
        // below would prove nothing.
        ASSERT_FALSE(token.empty());
        EXPECT_EQ(Tokens(), std::vector<std::string>{token});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MilestoneTest,
                         ::testing::Values(MilestoneCase{8, 0}, MilestoneCase{9, 10}, MilestoneCase{10, 0},
                                           MilestoneCase{19, 20}, MilestoneCase{49, 50},
                                           MilestoneCase{50, 0}));

TEST_F(LevelEndTest, AMilestoneIsTrackedAgainOnALaterRideOrDeclineAtTheSameCount) {
    // The router shows an interstitial, which keeps the level open at count 10 with its first
    // token already tracked. Both events can then be raised at that same count.
    Remote("level_end_interstitial", 1);
    Data().level = 9;
    LoadQuickLevel();
    ASSERT_GT(FramesUntil([this] { return services.ads->InterstitialShowing(); }, kEndFrames), 0);
    EXPECT_EQ(Tokens().size(), 1u);

    EventManager::LevelEndOpen();
    // Each choice looks at the count afresh and does not remember an earlier token, so the total
    // goes from 1 to 2 and then to 3.
    EXPECT_EQ(Tokens().size(), 2u);
    EventManager::LevelCarDriveScene();
    EXPECT_EQ(Tokens().size(), 3u);
}

struct MidLevelAdCase {
    int reklamAB;
    int level;
    bool asked;
};

void PrintTo(const MidLevelAdCase& c, std::ostream* os) {
    *os << "reklamAB " << c.reklamAB << ", level " << c.level;
}

class MidLevelInterstitialTest : public LevelEndTest, public ::testing::WithParamInterface<MidLevelAdCase> {};

TEST_P(MidLevelInterstitialTest, IsAskedForWhenTheThirdSegmentsStageBeginsInLevelsOneToNine) {
    const MidLevelAdCase& c = GetParam();
    Remote("int_type", c.reklamAB);
    Data().level = c.level;
    // The second stage has no segment, so stage numbers and segment orders differ from there on.
    // The fifth keeps the level from ending inside the loop, where the level end could ask for an
    // advert of its own.
    level.stages = {Stage().Segment(), Stage(), Stage().Segment(), Stage().Segment(), Stage().Segment()};
    Load();
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(FramesUntil([i] { return StageActive(i); }, kEndFrames), 0) << i;
        // Progress orders 0, -, 1, 2, 3: the advert belongs to stage 3.
        EXPECT_EQ(InterstitialRequests() > 0, c.asked && i >= 3) << "stage " << i;
        TestLevel::StageMechanic(i)->Finish();
    }
}

// Levels 1 and 9 are the ends of the range, and 0 and 10 lie just outside it. The last two cases
// use level 5, inside the range, so only the value of reklamAB can rule the advert out.
INSTANTIATE_TEST_SUITE_P(Cases, MidLevelInterstitialTest,
                         ::testing::Values(MidLevelAdCase{1, 1, true}, MidLevelAdCase{1, 9, true},
                                           MidLevelAdCase{1, 0, false}, MidLevelAdCase{1, 10, false},
                                           MidLevelAdCase{0, 5, false}, MidLevelAdCase{2, 5, false}));

}  // namespace
