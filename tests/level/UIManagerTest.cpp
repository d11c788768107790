/*
 * Exercises a level's HUD built from bare game objects, with simulated frames in place of a
 * running game. A test fills in the save data, calls MakeHud, steps the harness so that the HUD
 * picks the data up, then calls the HUD's methods directly and reads the resulting texts,
 * pictures, active flags or ad requests. The loops build a fresh HUD for each case, and `hud` and
 * `bar` then point at the newest one. Event listeners and ad pacing are shared by the whole
 * program, so the fixture resets them around the tests.
 */
#include <string>
#include <vector>

#include "HudTestKit.h"
#include "ads/ADManager.h"
#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "level/HapticManager.h"
#include "level/LevelBar.h"
#include "level/UIManager.h"
#include "platform/RecordingAdMediation.h"
#include "platform/render/Texture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hud_testing {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Transform;

// The pixels don't matter here: the tests tell pictures apart by the sprite's name alone.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2), name);
}

class UIManagerTest : public HudTest {
  protected:
    // Listeners live in static state, so one left by an earlier test would still be called here.
    UIManagerTest() {
        EventManager::ClearAll();
        ADManager::ResetPacing();
    }
    // Tests subscribe lambdas that capture their own local counters by reference, so the listeners
    // have to go before another test can raise the same event.
    ~UIManagerTest() override { EventManager::ClearAll(); }

    // A HUD with a caption, a bar's two level texts, a skip button and a checklist of `boxes`, and
    // the haptics the level's HUD comes with.
    UIManager* MakeHud(int boxes = 4) {
        GameObject::Create("HapticManager")->AddComponent<HapticManager>();
        GameObject* root = GameObject::Create("HUD");
        hud = root->AddComponent<UIManager>();
        // The HUD gets a pointer to the fixture's record, so a test sets `data.level` and
        // `data.gift` before the frame in which the HUD reads them.
        hud->gameData = &data;
        hud->LevelText = GameObject::Create("LevelText", &root->transform());
        hud->LevelText->AddComponent<engine::Text>();
        auto* barObject = GameObject::Create("LevelBar", &root->transform());
        bar = barObject->AddComponent<LevelBar>();
        bar->m_CurrentLevelText =
            GameObject::Create("Current", &barObject->transform())->AddComponent<engine::Text>();
        bar->m_NextLevelText =
            GameObject::Create("Next", &barObject->transform())->AddComponent<engine::Text>();
        hud->b_skipStageButton =
            GameObject::Create("Skip", &root->transform())->AddComponent<engine::Button>();
        // Starts hidden, so that a visible button later proves ShowSkipButton ran.
        hud->b_skipStageButton->gameObject()->SetActive(false);
        hud->GiftPanel = GameObject::Create("GiftPanel", &root->transform());
        // The list sits under GiftPanel, so hiding the panel hides the boxes too, although their
        // own active flags stay as they were.
        hud->t_checkList = &GameObject::Create("CheckList", &hud->GiftPanel->transform())->transform();
        for (int i = 0; i < boxes; ++i) {
            GameObject* box = GameObject::Create("Box" + std::to_string(i), hud->t_checkList);
            // Boxes() finds these two children by name, so "Select" and "Open" have to stay the
            // same in both places.
            GameObject::Create("Select", &box->transform());
            GameObject::Create("Open", &box->transform());
        }
        hud->anmt_winpanelAnimator = root->AddComponent<engine::Animator>();
        hud->MechanicUI = GameObject::Create("MechanicUI", &root->transform());
        hud->MechanicUI->AddComponent<engine::Image>();
        hud->hammer = Picture("hammer");
        hud->grinder = Picture("grinder");
        hud->lever = Picture("lever");
        hud->drill = Picture("drill");
        hud->weld = Picture("weld");
        hud->DriveButtonImage =
            GameObject::Create("Drive", &root->transform())->AddComponent<engine::Image>();
        // The drive test compares these names: "free" is the default picture, "video" the one that
        // stands for a rewarded ad.
        hud->DefaultDriveSprite = Picture("free");
        hud->RwDriveSprite = Picture("video");
        hud->car_drive_panel = GameObject::Create("DrivePanel", &root->transform());
        // The panel and its noThanks child both start inactive, so a test that finds them active
        // knows that the HUD switched them on.
        hud->car_drive_panel->SetActive(false);
        hud->noThanks = GameObject::Create("NoThanks", &hud->car_drive_panel->transform());
        hud->noThanks->SetActive(false);
        return hud;
    }

    // Writes one letter per box in child order: O for opened, S for selected, B for both, - for
    // neither. No case expects a B, so a box that is opened but keeps its Select mark fails the
    // comparison. Only each child's own flag is read, which makes the result independent of
    // whether GiftPanel is shown.
    std::string Boxes() const {
        std::string out;
        for (Transform* box : hud->t_checkList->children()) {
            bool open = box->Find("Open")->gameObject()->activeSelf();
            bool select = box->Find("Select")->gameObject()->activeSelf();
            out += open ? (select ? 'B' : 'O') : (select ? 'S' : '-');
        }
        return out;
    }

    // Null until MakeHud runs, and replaced by each further call.
    UIManager* hud = nullptr;
    LevelBar* bar = nullptr;
};

// The caption prints the stored level as it is, while the bar shows that level plus one and plus
// two: 41 gives "LEVEL 41", "42" and "43".
TEST_F(UIManagerTest, TheCaptionCountsFinishedLevelsWhileTheBarCountsFromTheNext) {
    const struct {
        int level;
        const char *caption, *current, *next;
    } cases[] = {{0, "LEVEL 0", "1", "2"}, {41, "LEVEL 41", "42", "43"}};
    for (const auto& c : cases) {
        data.level = c.level;
        MakeHud();
        harness.Step();
        EXPECT_EQ(hud->LevelText->GetComponent<engine::Text>()->text, c.caption);
        EXPECT_EQ(bar->m_CurrentLevelText->text, c.current);
        EXPECT_EQ(bar->m_NextLevelText->text, c.next);
    }
}

// Levels 3, 6, 9, 12 and 15 each have a picture of their own; 2 and 16, just outside that run,
// have none.
TEST_F(UIManagerTest, TheNewToolPictureAppearsOnlyAtItsLevels) {
    const struct {
        int level;
        const char* picture;  // "" : no override
    } cases[] = {{2, ""}, {3, "hammer"}, {6, "grinder"}, {9, "lever"}, {12, "drill"}, {15, "weld"}, {16, ""}};
    for (const auto& c : cases) {
        data.level = c.level;
        MakeHud();
        harness.Step();
        // A null override becomes an empty string below, so "no picture" can be compared like any
        // name.
        auto& shown = hud->MechanicUI->GetComponent<engine::Image>()->overrideSprite;
        EXPECT_EQ(shown ? shown->name : std::string(), c.picture) << "level " << c.level;
    }
}

// A gift value g opens boxes 0 to g and selects box g + 1. With four boxes, gift 2 gives "OOOS";
// gift 3 opens the last box, leaves nothing to select and makes the gift open. Gift 4 lies past
// the end, so no box is marked and no gift opens. With a single box, gift 0 is already the last.
TEST_F(UIManagerTest, GiftChecklistOpensUpToTheGiftAndSelectsTheNextBox) {
    // O: opened, S: selected next, -: neither.
    const struct {
        int level, gift, boxes;
        const char* expected;
        bool opensGift;
    } cases[] = {
        {0, 0, 4, "OS--", false}, {15, 0, 4, "OS--", false}, {5, 2, 4, "OOOS", false},
        {5, 3, 4, "OOOO", true},  {5, 4, 4, "----", false},  {5, 0, 1, "O", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " gift " + std::to_string(c.gift));
        data.level = c.level;
        data.gift = c.gift;
        MakeHud(c.boxes);
        harness.Step();
        // Every Select mark is switched on first, so the expected O and - letters prove that
        // NextCheckList clears the marks it doesn't want.
        for (Transform* box : hud->t_checkList->children())
            box->Find("Select")->gameObject()->SetActive(true);
        hud->NextCheckList();
        EXPECT_EQ(Boxes(), c.expected);
        EXPECT_TRUE(hud->GiftPanel->activeSelf());
        // The gift animation waits about two seconds: the flag is still off at 1.9 s and is
        // checked again at 2.1 s, once the wait is over.
        harness.StepSeconds(1.9f);
        EXPECT_FALSE(hud->anmt_winpanelAnimator->GetBool("giftopen"));
        harness.StepSeconds(0.2f);
        EXPECT_EQ(hud->anmt_winpanelAnimator->GetBool("giftopen"), c.opensGift);
    }
}

// Level 16 is the first without the checklist; the test above covers level 15, where the panel
// still shows.
TEST_F(UIManagerTest, FromLevelSixteenTheGiftChecklistIsHidden) {
    data.level = 16;
    MakeHud();
    harness.Step();
    hud->NextCheckList();
    EXPECT_FALSE(hud->GiftPanel->activeSelf());
}

TEST_F(UIManagerTest, SkipSendsTheTapEventMarksTheBarAndHidesTheButton) {
    AddTelemetry();
    auto* stages = GameObject::Create("STAGES")->AddComponent<StageManager>();
    // Disabled, the manager only supplies the stage name that the event has to carry.
    stages->SetEnabled(false);
    stages->stageName = "Foam";
    MakeHud();
    harness.Step();
    // Drops whatever was sent while the HUD started, so the records checked below come from the
    // skip itself.
    services.analytics->Clear();
    hud->ShowSkipButton();
    ASSERT_TRUE(hud->b_skipStageButton->gameObject()->activeSelf());

    hud->SkipNextStage();
    EXPECT_TRUE(bar->skipControlStage);
    EXPECT_FALSE(hud->b_skipStageButton->gameObject()->activeSelf());
    auto sent = services.analytics->Events("next_stage_tapped");
    ASSERT_EQ(sent.size(), 1u);
    // The whole line is compared, so the order of the keys and parameters counts as well as their
    // values.
    EXPECT_EQ(
        sent[0].ToJsonLine(),
        R"({"kind":"custom","name":"next_stage_tapped","level":1,"params":[["current_stage",1],["stage_name","Foam"]]})");
}

// The free ride is remembered in PlayerPrefs and not in the HUD, which is why a second HUD built
// in the same test already shows the video picture.
TEST_F(UIManagerTest, TheFirstDriveIsFreeAndEveryLaterOneWantsAVideo) {
    int freeRides = 0;
    EventManager::LevelCarDriveScene.Add([&] { ++freeRides; });
    MakeHud();
    harness.Step();
    EXPECT_EQ(hud->DriveButtonImage->sprite->name, "free");

    hud->DriveButton();
    EXPECT_EQ(freeRides, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelFreeDrive), 1);
    EXPECT_EQ(services.ads->Count("show_rewarded"), 0);

    MakeHud();  // a later level
    harness.Step();
    EXPECT_EQ(hud->DriveButtonImage->sprite->name, "video");
    // The tap only requests the video: the free-ride event isn't raised again, and the panel stays
    // closed until the ad reports that it finished.
    hud->DriveButton();
    EXPECT_EQ(freeRides, 1);
    EXPECT_EQ(services.ads->Count("show_rewarded"), 1);
    EXPECT_FALSE(hud->car_drive_panel->activeSelf());
    services.ads->EndRewarded(engine::RewardedResult::Finished);
    harness.Step();
    engine::Services::Update();
    EXPECT_TRUE(hud->car_drive_panel->activeSelf()) << "the video's finish opens the drive panel";
}

TEST_F(UIManagerTest, AFinishedDriveVideoOpensThePanelAndNoThanksComesAfterTheClaimDelay) {
    ZembloManager* zemblo = AddTelemetry();
    MakeHud();
    harness.Step();
    // Set before LevelDrive, which starts the wait. With a delay of 3, noThanks is still hidden
    // after 2.9 seconds and visible after 3.1.
    zemblo->claimDelay = 3;
    hud->LevelDrive();
    EXPECT_TRUE(hud->car_drive_panel->activeSelf());
    harness.StepSeconds(2.9f);
    EXPECT_FALSE(hud->noThanks->activeSelf());
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(hud->noThanks->activeSelf());

    int saleOpened = 0;
    EventManager::LevelEndOpen.Add([&] { ++saleOpened; });
    // Declining the drive raises LevelEndOpen exactly once, which the counter shows.
    hud->NoThanksDrive();
    EXPECT_EQ(saleOpened, 1);
}

}  // namespace
}  // namespace hud_testing
