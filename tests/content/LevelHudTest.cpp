/*
 * Builds the game's HUD in a headless engine and works it as a player would, by tapping where each
 * widget lies on the screen. The fixture's constructor sets up an in-memory preference store,
 * recording services and the managers; a test then calls Build, which fills parts with pointers to
 * the finished widgets. From there a tap runs through the input system to the button, and the test
 * reads the outcome from widget state, stored preferences, recorded analytics events or
 * EventManager callbacks. Events, services and preferences are global to the process, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hud/HudIcons.h"
#include "content/hud/LevelHud.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "level/LevelBar.h"
#include "level/SettingsManager.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAnalytics.h"
#include "platform/Services.h"
#include "platform/render/Texture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;

// The real HUD in a headless engine, driven through taps on the screen.
class LevelHudTest : public ::testing::Test {
  protected:
    // Members are constructed before this body runs, so the harness already exists when the first
    // GameObject is created. The preference store and the recording services are put in place
    // before any component that might use them.
    LevelHudTest() {
        engine::Log::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        services = engine::Services::InstallRecording();
        EventManager::ClearAll();
        zemblo = GameObject::Create("ZembloManager")->AddComponent<ZembloManager>();
        zemblo->data = &data;
        stages = GameObject::Create("STAGES")->AddComponent<StageManager>();
        stages->SetEnabled(false);  // no stages to prepare
        options.data = &data;
        options.icons = {InfoImage::Screw, InfoImage::Grinding, InfoImage::Paint, InfoImage::Wheel};
    }
    // Handlers are dropped here because they can hold references to a finished test's locals. The
    // body runs before the members are destroyed, so the harness is still alive during the reset.
    ~LevelHudTest() override {
        EventManager::ClearAll();
        engine::Services::Reset();
        engine::PlayerPrefs::Close();
        engine::Log::SetEcho(true);
    }

    // A test calls this itself, after any change to options. The two frames run before it reads a
    // position or taps.
    void Build() {
        parts = content::LevelHud::Build(options);
        harness.Step(2);
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the widget wherever
    // its pivot is. Corners at (100, 200) and (300, 260) give (200, 230).
    static Vector2 Centre(const engine::Component* widget) {
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return Vector2(corners[0] + corners[2]) * 0.5f;
    }
    void TapOn(const engine::Component* widget) { harness.Tap(Centre(widget)); }

    engine::Harness harness;
    engine::Services::Recording services;
    GameData data;
    ZembloManager* zemblo = nullptr;
    StageManager* stages = nullptr;
    content::LevelHud::Options options;
    content::LevelHud::Parts parts;
};

TEST_F(LevelHudTest, TheBarHasOneSegmentPerIconShowingThatIcon) {
    Build();
    // An assertion that stops the test, since the loop indexes the bar's segments by icon number.
    ASSERT_EQ(parts.bar->barsTransform.size(), options.icons.size());
    for (size_t i = 0; i < options.icons.size(); ++i) {
        engine::Transform* info = parts.bar->barsTransform[i]->Find("Info");
        // The count catches a segment that shows two icons or none; the lookup by name after it
        // catches a single but wrong icon.
        int shown = 0;
        for (engine::Transform* icon : info->children()) shown += icon->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(info->Find(InfoImageName(options.icons[i]))->gameObject()->activeSelf());
    }
    EXPECT_EQ(parts.bar->m_CurrentLevelText->text, "1");
}

TEST_F(LevelHudTest, EveryBarIconIsDrawnAndNoneFallsBackToThePlainDisc) {
    // An unknown name yields the fallback disc, which serves as the picture that no real icon may
    // match.
    auto disc = content::HudIcons::Get("no such icon");
    for (int i = 0; i < kInfoImageCount; ++i) {
        auto icon = content::HudIcons::Get(InfoImageName(static_cast<InfoImage>(i)));
        const auto& a = *icon->texture;
        const auto& b = *disc->texture;
        bool differs = false;
        // Every fourth pixel in both directions is enough to tell two pictures apart, and the scan
        // stops at the first difference. The disc is read at the icon's coordinates, so both
        // textures need the same size.
        for (int y = 0; y < a.height() && !differs; y += 4)
            for (int x = 0; x < a.width() && !differs; x += 4) differs = a.GetPixel(x, y) != b.GetPixel(x, y);
        EXPECT_TRUE(differs) << InfoImageName(static_cast<InfoImage>(i));
    }
}

TEST_F(LevelHudTest, TappingSkipSendsTheTapEventAndHidesTheButton) {
    Build();
    UIManager::instance->ShowSkipButton();
    harness.Step();
    // Cleared after the button is shown, so the single event counted below can come only from the
    // tap.
    services.analytics->Clear();
    TapOn(parts.ui->b_skipStageButton);
    EXPECT_FALSE(parts.ui->b_skipStageButton->gameObject()->activeSelf());
    EXPECT_EQ(services.analytics->Events("next_stage_tapped").size(), 1u);
    EXPECT_TRUE(parts.bar->skipControlStage);
}

TEST_F(LevelHudTest, TheSettingsTogglesWorkOnlyWhileTheBarIsOpen) {
    Build();
    ASSERT_EQ(PlayerPrefs::GetInt(PrefKeys::sound), 1);
    // Taken while the bar is still closed, to compare with the position after it opens. Screen y
    // grows upwards, so a lower toggle has a smaller y.
    Vector2 closedSound = Centre(parts.soundButton);
    TapOn(parts.gearButton);
    harness.StepSeconds(0.5f);
    Vector2 openSound = Centre(parts.soundButton);
    EXPECT_LT(openSound.y, closedSound.y - 50) << "the toggles drop below the gear";

    harness.Tap(openSound);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::sound), 0);
    EXPECT_EQ(parts.settings->sound->sprite, content::HudIcons::Get("soundOff"));

    TapOn(parts.gearButton);
    harness.StepSeconds(0.5f);
    // The first tap left the preference at 0. A toggle still catching touches here would switch it
    // back to 1, so an unchanged 0 shows that the tap went nowhere.
    harness.Tap(openSound);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::sound), 0) << "a closed bar's toggles catch nothing";
}

TEST_F(LevelHudTest, TheHudLeavesTheMiddleOfTheScreenToTheGameEvenDuringATutorial) {
    Build();
    parts.ui->p_tutorialPanel->SetActive(true);
    parts.ui->anmt_tutorialAnimator->SetBool("TapAndHold", true);
    harness.Step(10);
    // A hit at one of these points would mean that the HUD takes a touch meant for the car. The
    // tutorial animation has been running for ten frames by then, so its moving parts are covered
    // too.
    for (Vector2 point : {Vector2{540, 960}, Vector2{300, 700}, Vector2{800, 1300}, Vector2{540, 560}})
        EXPECT_FALSE(engine::EventSystem::IsOverUi(point)) << point.x << "," << point.y;
}

TEST_F(LevelHudTest, TheRideOfferShowsAtTheEndScreenAndItsFirstDriveIsFree) {
    Build();
    int freeRides = 0;
    // The handler refers to a local and stays registered until the fixture is destroyed, so
    // nothing may raise this event once the test body has returned.
    EventManager::LevelCarDriveScene.Add([&] { ++freeRides; });
    EXPECT_FALSE(parts.ui->p_ridePanel->activeSelf());
    EventManager::LevelCarDrive();
    harness.Step();
    ASSERT_TRUE(parts.ui->p_ridePanel->activeSelf());
    TapOn(parts.driveButton);
    EXPECT_EQ(freeRides, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::LevelFreeDrive), 1);
}

}  // namespace
