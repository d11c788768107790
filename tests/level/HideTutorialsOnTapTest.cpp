/*
 * Checks when a stage's tutorial hand and caption appear, which gesture plays and when it goes
 * away. The fixture builds a small HUD with its own caption file, and Stage() then switches on an
 * object whose component asks that HUD to show a tutorial. The tests read the result from the
 * panel, the caption text and the animator's gesture flags, which Playing() joins into one string.
 * The closing tests step to just before and just after the two-second limit.
 */
#include <fstream>
#include <string>

#include "HudTestKit.h"
#include "core/PrefKeys.h"
#include "level/HideTutorialsOnTap.h"
#include "level/LevelBar.h"
#include "level/UIManager.h"
#include "platform/DataFolder.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"

namespace hud_testing {
namespace {

using engine::GameObject;

// The animator flags that Playing() looks at; a gesture not listed here would go unnoticed.
const char* const kGestures[] = {"TapTap", "TapAndHold", "Swipe", "SwipeUp"};

class HideTutorialsOnTapTest : public HudTest {
  protected:
    HideTutorialsOnTapTest() {
        engine::DataFolder(folder.Path());
        // The folder and caption file are in place before the HUD components are added and
        // stepped, so the captions can be found when a tutorial asks for them.
        std::filesystem::create_directories(folder.File("Languages"));
        std::ofstream(folder.File("Languages/English.csv"))
            << "ID,Text\n1,grind\n2,paint\n3,hammer\n4,lever\n5,foam\n6,wash\n";
        GameObject* root = GameObject::Create("HUD");
        hud = root->AddComponent<UIManager>();
        hud->gameData = &data;
        hud->anmt_tutorialAnimator = root->AddComponent<engine::Animator>();
        hud->p_tutorialPanel = GameObject::Create("TutorialPanel", &root->transform());
        hud->txt_Swipe =
            GameObject::Create("Caption", &hud->p_tutorialPanel->transform())->AddComponent<engine::Text>();
        GameObject::Create("LevelBar", &root->transform())->AddComponent<LevelBar>();
        harness.Step();
    }
    // The time scale is global, so a test that slows time must not leave it slowed for the next
    // one.
    ~HideTutorialsOnTapTest() override { engine::Time::SetTimeScale(1); }

    // A stage object that becomes active on the next frame, as the stage runner switches it on.
    HideTutorialsOnTap* Stage(TutorialString tutorial, TutorialType type, bool onClickContinue = false) {
        GameObject* stage = GameObject::Create("Stage");
        // The fields are filled in while the object is inactive, since the component acts on them
        // once it is switched on.
        stage->SetActive(false);
        auto* tutorialOnTap = stage->AddComponent<HideTutorialsOnTap>();
        tutorialOnTap->tutorial = tutorial;
        tutorialOnTap->tutorialType = type;
        tutorialOnTap->OnClickContinue = onClickContinue;
        stage->SetActive(true);
        harness.Step();
        return tutorialOnTap;
    }

    // Two gestures playing at once give a string such as "TapTap+Swipe", which matches no single
    // expected name; none playing gives an empty string.
    std::string Playing() const {
        std::string on;
        for (const char* gesture : kGestures)
            if (hud->anmt_tutorialAnimator->GetBool(gesture))
                on += std::string(on.empty() ? "" : "+") + gesture;
        return on;
    }

    testing_support::TempFolder folder;
    UIManager* hud = nullptr;
};

TEST_F(HideTutorialsOnTapTest, TutorialsStopAfterLevelThirtyAndAfterTheFirstFullGame) {
    // Level 30 is the last one with tutorials and 31 the first without. The last case is back at
    // level 0, so only the GameLoop key can be what hides the tutorial.
    const struct {
        int level;
        bool gameLoop;
        bool shown;
    } cases[] = {{0, false, true}, {30, false, true}, {31, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.gameLoop ? " after GameLoop" : ""));
        data.level = c.level;
        if (c.gameLoop)
            engine::PlayerPrefs::SetInt(PrefKeys::GameLoop, 0);  // only the key's presence counts
        else
            engine::PlayerPrefs::DeleteKey(PrefKeys::GameLoop);
        // Puts the HUD back to nothing shown, or a tutorial from the case before could pass for
        // this one's.
        hud->p_tutorialPanel->SetActive(false);
        hud->AllTutorialClose();
        Stage(TutorialString::PaintTutorial, TutorialType::Swipe);
        EXPECT_EQ(hud->p_tutorialPanel->activeSelf(), c.shown);
        EXPECT_EQ(Playing(), c.shown ? "Swipe" : "");
    }
}

TEST_F(HideTutorialsOnTapTest, EachTutorialHasItsCaptionAndOnlyItsGesturePlays) {
    const struct {
        TutorialString tutorial;
        TutorialType type;
        const char* caption;
        const char* gesture;
    } cases[] = {
        {TutorialString::GrindTutorial, TutorialType::TapAndHold, "grind", "TapAndHold"},
        {TutorialString::PaintTutorial, TutorialType::TapTap, "paint", "TapTap"},
        {TutorialString::HammerTutorial, TutorialType::Swipe, "hammer", "Swipe"},
        {TutorialString::FoamTutorial, TutorialType::SwipeUp, "foam", "SwipeUp"},
        {TutorialString::WashTutorial, TutorialType::TapAndHold, "wash", "TapAndHold"},
    };
    hud->anmt_tutorialAnimator->SetBool("TapTap", true);  // left on by an earlier stage
    // Nothing is closed between rounds, so each stage has to turn off the gesture of the one
    // before it as well as start its own.
    for (const auto& c : cases) {
        Stage(c.tutorial, c.type);
        EXPECT_EQ(hud->txt_Swipe->text, c.caption);
        EXPECT_EQ(Playing(), c.gesture);
    }
}

TEST_F(HideTutorialsOnTapTest, WithoutATapTheTutorialClosesAfterTwoRealSeconds) {
    // At half speed the 2.1 s stepped below are only about 1.05 s of game time, so a countdown on
    // scaled time would still be showing the hand.
    engine::Time::SetTimeScale(0.5f);
    Stage(TutorialString::GrindTutorial, TutorialType::TapAndHold);
    harness.StepSeconds(1.9f);
    EXPECT_EQ(Playing(), "TapAndHold");
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Playing(), "");
}

TEST_F(HideTutorialsOnTapTest, OnClickContinueWaitsForTheFirstTapThenTwoSeconds) {
    Stage(TutorialString::HammerTutorial, TutorialType::TapTap, true);
    // Five seconds is well past the two-second limit, which shows that the countdown has not
    // started without a tap.
    harness.StepSeconds(5);
    EXPECT_EQ(Playing(), "TapTap") << "stays until the first tap";
    harness.Tap({540, 900});
    harness.StepSeconds(1.8f);
    EXPECT_EQ(Playing(), "TapTap");
    // Now 2.1 s after the tap, just over the limit that the 1.8 s above stayed under.
    harness.StepSeconds(0.3f);
    EXPECT_EQ(Playing(), "");
}

// A first touch that only brings the tool onto the part keeps the hand until the work begins.
TEST_F(HideTutorialsOnTapTest, AHandKeptUntilTheWorkBeginsLeavesTwoSecondsAfterIt) {
    bool begun = false;
    // Built by hand instead of through Stage(), because shownUntil must be set before the object
    // is switched on. The gesture type is left at its default, which the checks below expect to be
    // TapAndHold.
    GameObject* stage = GameObject::Create("Stage");
    stage->SetActive(false);
    auto* tutorial = stage->AddComponent<HideTutorialsOnTap>();
    tutorial->tutorial = TutorialString::PaintTutorial;
    tutorial->OnClickContinue = true;
    tutorial->shownUntil = [&begun] { return begun; };
    stage->SetActive(true);
    harness.Step();
    harness.Tap({540, 900});
    // Three seconds after the tap would be enough to close the tutorial if the tap alone started
    // the countdown.
    harness.StepSeconds(3);
    EXPECT_EQ(Playing(), "TapAndHold") << "the touch began no work";
    begun = true;
    // The two seconds run from the moment the condition turns true: still shown at 1.9 s, gone at
    // 2.1 s.
    harness.StepSeconds(1.9f);
    EXPECT_EQ(Playing(), "TapAndHold");
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace hud_testing
