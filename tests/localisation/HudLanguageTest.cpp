/*
 * Drives the language chooser of a complete level HUD as a player would, with taps on the screen,
 * and checks what changes. BuildHud copies the packaged language files, loads a scene that builds
 * the HUD and keeps its pieces in `parts`; each test sets the device language before that, because
 * the first start stores it as the choice. A language's number is one more than the index of its
 * button: button 13 is Thai, number 14, and button 25 is Russian, number 26.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "content/hud/HudLook.h"
#include "content/hud/LanguageButtonLook.h"
#include "content/hud/LevelHud.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using localisation_testing::LocalisationFixture;

// The level HUD as a level builds it, over the game's own language files, driven through taps.
class HudLanguageTest : public LocalisationFixture {
  protected:
    // The files have to be in place before the scene loads, since the texts are read from them.
    // Two frames then pass before a test looks at the HUD.
    void BuildHud() {
        CopyPackagedLanguages();
        LoadScene([this] {
            GameObject::Create("STAGES")->AddComponent<StageManager>()->SetEnabled(false);
            content::LevelHud::Options options;
            options.data = &Data();
            options.icons = {InfoImage::Screw, InfoImage::Paint};
            parts = content::LevelHud::Build(options);
        });
        harness.Step(2);
    }

    // Works for buttons whose label is a direct child; the language buttons keep theirs under
    // "Name" instead of "Text".
    static engine::Text* Caption(engine::Button* button, const char* child = "Text") {
        return button->transform().Find(child)->gameObject()->GetComponent<engine::Text>();
    }
    // Corners 0 and 2 are opposite, so half their sum is the middle: (100, 40) and (300, 100) give
    // a tap at (200, 70). It goes through the harness's input and not straight to the button's
    // handler.
    void TapOn(const engine::Component* widget) {
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        harness.Tap(engine::Vector2(corners[0] + corners[2]) * 0.5f);
    }

    // Filled while the scene loads, so it holds nothing useful before BuildHud.
    content::LevelHud::Parts parts;
};

TEST_F(HudLanguageTest, ChoosingALanguageInTheHudsChooserSwitchesItsTextsAndFontsThenRebuildsTheLevel) {
    DeviceLanguage::Set("Russian");
    BuildHud();
    LocalizationSettings* settings = LocalizationSettings::instance;
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Data().selectLanguage, 26) << "the device language is stored at the first start";
    engine::Text* level = parts.bar->m_CurrentLevelText;
    EXPECT_EQ(level->font, settings->hauser);

    TapOn(parts.languageButton);
    ASSERT_TRUE(parts.languagePanel->activeSelf());
    engine::Text* title = parts.languagePanel->transform()
                              .Find("Card")
                              ->Find("Title")
                              ->gameObject()
                              ->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Язык");
    // The open panel changes at once: its title is already Thai, with the Thai font, before it is
    // closed.
    TapOn(parts.languageButtons[13]);
    EXPECT_EQ(Data().selectLanguage, 14);
    EXPECT_EQ(title->text, "ภาษา");
    for (engine::Text* text : {title, level})
        EXPECT_EQ(text->font, settings->thaiFont) << text->gameObject()->name;
    engine::Text* thaiName =
        parts.languageButtons[13]->transform().Find("Name")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(thaiName->font, content::HudLook::BoldFont())
        << "every name keeps the font that draws all scripts";

    // A button hidden during the change takes the new language when it is first shown.
    parts.ui->ShowSkipButton();
    harness.Step();
    engine::Text* skip = Caption(parts.ui->b_skipStageButton);
    EXPECT_EQ(skip->text, "ข้าม");
    EXPECT_EQ(skip->font, settings->thaiFont);

    // Closing the panel after a change asks for the same scene again. The test stops at the
    // pending load, so the widgets it holds still exist.
    TapOn(parts.languageClose);
    EXPECT_FALSE(parts.languagePanel->activeSelf());
    ASSERT_TRUE(engine::SceneManager::IsLoadPending());
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), kScene);
}

// The list reads as a player looks for a name: the Latin-script names alphabetically down the
// first column and on down the second, then the other scripts; the chosen one stands out alone.
TEST_F(HudLanguageTest, TheLanguageListRunsInOrderAndMarksOnlyTheChosenLanguage) {
    DeviceLanguage::Set("German");
    BuildHud();
    TapOn(parts.languageButton);
    // One button of the list with its lower-left corner, which is enough to put the buttons in
    // reading order.
    struct Entry {
        float x, y;
        std::string name;
        content::LanguageButtonLook* look;
    };
    std::vector<Entry> list;
    for (engine::Button* button : parts.languageButtons) {
        engine::Vector3 corners[4];
        button->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        list.push_back({corners[0].x, corners[0].y, Caption(button, "Name")->text,
                        button->GetComponent<content::LanguageButtonLook>()});
    }
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        // Buttons of one column share the same x, and y grows upwards, so the larger y comes
        // first.
        return a.x != b.x ? a.x < b.x : a.y > b.y;  // down each column, left column first
    });
    // Letters with marks sort with their base letter.
    auto fold = [](std::string name) {
        // Strings compare byte by byte, and in UTF-8 a marked letter sorts after all of ASCII.
        // Folding turns "Čeština" into "Cestina", which sorts under C. Only the letters listed are
        // folded, so a new name with another mark needs its own pair.
        for (auto [from, to] :
             {std::pair{"Č", "C"}, {"š", "s"}, {"ç", "c"}, {"ñ", "n"}, {"ế", "e"}, {"ệ", "e"}, {"ü", "u"}})
            for (size_t at; (at = name.find(from)) != std::string::npos;)
                name.replace(at, std::strlen(from), to);
        return name;
    };
    // Counts the leading names that begin with an ASCII letter after folding. It stops at the
    // first other script, so a Latin name further down would make the count too small. 19 is the
    // 28 languages less the nine written in other scripts.
    size_t latin = 0;
    while (latin < list.size() && static_cast<unsigned char>(fold(list[latin].name)[0]) < 0x80) ++latin;
    EXPECT_EQ(latin, 19u) << "every Latin-script name comes first";
    for (size_t i = 1; i < latin; ++i)
        EXPECT_LT(fold(list[i - 1].name), fold(list[i].name))
            << list[i - 1].name << " before " << list[i].name;

    harness.Step();
    // Comparing every entry, not just the expected one, proves that exactly one is marked.
    for (const Entry& e : list) EXPECT_EQ(e.look->chosen(), e.name == "Deutsch") << e.name;
    TapOn(parts.languageButtons[25]);  // Русский
    harness.Step();
    // The same entries are checked again, so the mark has to leave Deutsch as well as reach
    // Русский.
    for (const Entry& e : list) {
        EXPECT_EQ(e.look->chosen(), e.name == "Русский") << e.name;
        EXPECT_EQ(e.look->check->activeSelf(), e.name == "Русский") << e.name;
    }
}

}  // namespace
