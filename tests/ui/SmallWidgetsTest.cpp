/*
 * Checks small UI components and helpers through their public fields and methods. A test that
 * needs frames builds a Harness, adds the component to a GameObject, steps the frames and reads
 * the fields back. SetQuality and the calendar helpers need no world and are called directly. The
 * time scale and the log echo are global, so a test that changes one of them puts it back at its
 * end for the tests that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CalendarUtilities.h"
#include "ui/FPS.h"
#include "ui/OpenCloseForABTest.h"
#include "ui/ScreenShot.h"
#include "ui/ScriptEnabler.h"
#include "ui/SetQuality.h"
#include "ui/TestDeneme.h"
#include "ui/UIExtentions.h"

using engine::GameObject;

namespace {

TEST(UIExtentionsTest, SetAlphaKeepsTheColour) {
    engine::Harness harness;
    auto* image = GameObject::Create("Image")->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    UIExtentions::SetAlpha(image, 0.3f);
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    // A null image must be accepted and ignored; this line passes simply by returning.
    UIExtentions::SetAlpha(nullptr, 0.3f);
}

TEST(FPSTest, RefreshesOncePerSecondOfRealTimeAlsoWhilePaused) {
    engine::Harness harness;  // 60 frames a second
    auto* fps = GameObject::Create("FPS")->AddComponent<FPS>();
    fps->_fpsText = fps->gameObject()->AddComponent<engine::Text>();
    engine::Time::SetTimeScale(0);
    std::vector<int> refreshFrames;
    // 150 frames are 2.5 seconds of real time, so refreshes fall at about frames 0, 60 and 120.
    // The text is cleared after each frame, so a non-empty text means that the component wrote it
    // in that very frame. With the time scale at 0, a counter running on scaled time would never
    // reach its second refresh.
    for (int frame = 0; frame < 150; ++frame) {
        harness.Step();
        if (!fps->_fpsText->text.empty()) refreshFrames.push_back(frame);
        fps->_fpsText->text.clear();
    }
    engine::Time::SetTimeScale(1);
    ASSERT_EQ(refreshFrames.size(), 3u) << "at 0 s, 1 s and 2 s of real time";
    EXPECT_NEAR(refreshFrames[1] - refreshFrames[0], 60, 1);
    harness.Step(60);
    const std::string& shown = fps->_fpsText->text;
    // Either number is accepted, because a refresh may fall one frame to either side of the full
    // second.
    EXPECT_TRUE(shown == "FPS: 60" || shown == "FPS: 59") << shown;
}

TEST(ScreenShotTest, SpaceStopsTheGameAndNamesThePicture) {
    engine::Harness harness;
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    auto* shot = GameObject::Create("Shot")->AddComponent<ScreenShot>();
    // The key is held for exactly one frame and released before the next, so one press must raise
    // value once, from 0 to 1, and that number goes into the picture's name.
    engine::InputDriver::KeyDown(engine::KeyCode::Space);
    harness.Step();
    engine::InputDriver::KeyUp(engine::KeyCode::Space);
    harness.Step();
    EXPECT_EQ(shot->value, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::Log::Contains("Screenshot1.png"));
    engine::Time::SetTimeScale(1);
    engine::Log::SetEcho(true);
}

TEST(SetQualityTest, FlipsBetweenLowestAndHighest) {
    SetQuality quality;
    quality.SetButton();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    // QualityValue holds the choice for the next press, not the level in force: after level 0 is
    // set it is 1, and after level 2 it is 0 again.
    EXPECT_EQ(quality.QualityValue, 1);
    quality.SetButton();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(quality.QualityValue, 0);
}

TEST(ScriptEnablerTest, SwitchesTheComponentBackOnAfterTheUpdates) {
    engine::Harness harness;
    GameObject* object = GameObject::Create("Kept");
    auto* kept = object->AddComponent<FPS>();
    object->AddComponent<ScriptEnabler>()->baseBehaviour = kept;
    // The first frame runs with the component enabled. It is then switched off from outside, and a
    // single further frame must be enough to bring it back.
    harness.Step();
    kept->SetEnabled(false);
    harness.Step();
    EXPECT_TRUE(kept->enabled());
}

TEST(TestDenemeTest, ShowsItsFirstDesign) {
    engine::Harness harness;
    GameObject* root = GameObject::Create("Switch");
    auto* a = GameObject::Create("A", &root->transform());
    auto* b = GameObject::Create("B", &root->transform());
    // The starting state is the reverse of the expected one, A off and B on, so the test fails if
    // the component leaves its objects alone.
    a->SetActive(false);
    auto* test = root->AddComponent<TestDeneme>();
    test->testObjs = {a, b};
    harness.Step();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

Calendar Gregorian(GregorianCalendarTypes type) {
    return {"System.Globalization.GregorianCalendar", type};
}

TEST(CalendarUtilitiesTest, GregorianCalendarsMatchOnTheirTypeToo) {
    CalendarUtilities us(Gregorian(GregorianCalendarTypes::USEnglish));
    EXPECT_TRUE(us.isGregorian);
    EXPECT_TRUE(us.CalendarExists(Gregorian(GregorianCalendarTypes::USEnglish)));
    EXPECT_FALSE(us.CalendarExists(Gregorian(GregorianCalendarTypes::Localized)));
    CalendarUtilities thai({"System.Globalization.ThaiBuddhistCalendar"});
    EXPECT_FALSE(thai.isGregorian);
    // The Gregorian type is compared only between Gregorian calendars. The Thai calendar was built
    // without one and still matches a Thai calendar that carries Arabic.
    EXPECT_TRUE(
        thai.CalendarExists({"System.Globalization.ThaiBuddhistCalendar", GregorianCalendarTypes::Arabic}));
}

TEST(CalendarUtilitiesTest, ChangesOnlyToAnOptionalCalendar) {
    Calendar buddhist{"System.Globalization.ThaiBuddhistCalendar"};
    CultureInfo thai{"th-TH", buddhist, {buddhist, Gregorian(GregorianCalendarTypes::Localized)}};
    // The culture lists a Gregorian calendar, but of type Localized. Asking for USEnglish
    // therefore finds no match, and the current calendar stays as it was.
    CalendarUtilities::ChangeCalendar(thai, Gregorian(GregorianCalendarTypes::USEnglish));
    EXPECT_EQ(thai.calendar.typeName, buddhist.typeName) << "not among the culture's calendars";
    CalendarUtilities::ChangeCalendar(thai, Gregorian(GregorianCalendarTypes::Localized));
    EXPECT_EQ(thai.calendar.typeName, "System.Globalization.GregorianCalendar");
    // The shown name drops the System.Globalization prefix, and a type is added for a Gregorian
    // calendar only.
    EXPECT_EQ(CalendarUtilities::ShowCalendarName(thai.calendar), "GregorianCalendar, Type Localized");
    EXPECT_EQ(CalendarUtilities::ShowCalendarName(buddhist), "ThaiBuddhistCalendar");
}

}  // namespace
