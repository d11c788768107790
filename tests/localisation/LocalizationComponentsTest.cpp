/*
 * Runs the language settings, the chooser panel and the translated labels together in one loaded
 * scene. StartScene() builds them in start-up order and steps one frame; after that a test changes
 * the language through the panel and looks at the save record, its stored copy, the settings'
 * language name, the labels and the outlined button. Button i stands for language value i + 1,
 * because value 0 means that nothing is chosen: button 13 selects 14, Thai.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManagement.h"
#include "localisation/ChangeText.h"
#include "localisation/FontCatalog.h"
#include "localisation/LanguageType.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationPanel.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using localisation_testing::LocalisationFixture;

// Buttons are numbered 0 to 27, so 28 is the first number without one.
constexpr int kButtons = 28;

// Three fonts told apart by identity, as a scene would set them.
struct SceneFonts {
    std::shared_ptr<engine::Font> latin = FontCatalog::Load(FontRole::Default, "Czech");
    std::shared_ptr<engine::Font> thai = FontCatalog::Load(FontRole::Thai, "Thai");
    std::shared_ptr<engine::Font> hauser = FontCatalog::Load(FontRole::Hauser, "English");
};

const SceneFonts& Fonts() {
    // Loaded once at the first call and kept for the whole process. The tests compare font
    // pointers, so every test must see these same objects.
    static SceneFonts fonts;
    return fonts;
}

class LocalizationComponentsTest : public LocalisationFixture {
  protected:
    // The start-up order of a run: save record, language settings, then a screen's texts.
    void StartScene(std::vector<int> textNumbers = {17}, bool sceneFonts = true) {
        // The lists are captured by value because the scene callback keeps this function and runs
        // it again at a reload, long after StartScene() has returned.
        LoadScene([this, textNumbers, sceneFonts] {
            settings = GameObject::Create("LocalizationSettings")->AddComponent<LocalizationSettings>();
            if (sceneFonts) {
                settings->defaultFont = Fonts().latin;
                settings->thaiFont = Fonts().thai;
                settings->hauser = Fonts().hauser;
            }
            // A reload runs this builder again, and the pointers from the previous scene must not
            // stay in the list.
            texts.clear();
            for (int number : textNumbers) {
                GameObject* object = GameObject::Create("Label " + std::to_string(number));
                engine::Text* text = object->AddComponent<engine::Text>();
                // A placeholder that no language file supplies: if it is still there after the
                // start, the label was never translated.
                text->text = "scene text";
                object->AddComponent<ChangeText>()->textValue = number;
                texts.push_back(text);
            }
            BuildPanel();
        });
        harness.Step();
    }

    void BuildPanel() {
        GameObject* object = GameObject::Create("LanguagePanel");
        panel = object->AddComponent<LocalizationPanel>();
        panel->data = &Data();
        panel->panel = GameObject::Create("Chooser");
        // The chooser starts hidden, so the first OpenClosePanel() opens it and the second closes
        // it.
        panel->panel->SetActive(false);
        for (int i = 0; i < kButtons; ++i) {
            panel->langImg.push_back(GameObject::Create("Flag")->AddComponent<engine::Image>());
            // The sprites need no texture, since Highlighted() only compares which sprite object
            // an image holds.
            panel->defaultIcon.push_back(engine::Sprite::Create(nullptr, "flag " + std::to_string(i)));
            panel->outLineIcon.push_back(
                engine::Sprite::Create(nullptr, "outlined flag " + std::to_string(i)));
        }
    }

    // Buttons showing their outlined picture.
    std::vector<int> Highlighted() const {
        std::vector<int> buttons;
        for (int i = 0; i < kButtons; ++i)
            if (panel->langImg[size_t(i)]->sprite == panel->outLineIcon[size_t(i)]) buttons.push_back(i);
        return buttons;
    }

    int StoredLanguage() {
        // Loading into a fresh record shows what was really saved; Data() would only show the
        // value in memory.
        GameData stored;
        DataManager::Load(stored);
        return stored.selectLanguage;
    }

    LocalizationSettings* settings = nullptr;
    LocalizationPanel* panel = nullptr;
    std::vector<engine::Text*> texts;
};

TEST_F(LocalizationComponentsTest, AGermanDeviceChoosesGermanOnTheFirstStart) {
    DeviceLanguage::Set("German");
    // The test writes no language file itself, so the German caption below also shows that the
    // start put the packaged files in place.
    StartScene();
    EXPECT_EQ(Data().selectLanguage, 8);
    EXPECT_EQ(StoredLanguage(), 8);
    EXPECT_EQ(settings->language, "German");
    EXPECT_EQ(texts[0]->text, "Nein, danke");
    EXPECT_EQ(texts[0]->font, Fonts().hauser);
    EXPECT_EQ(Highlighted(), std::vector<int>{7});
}

TEST_F(LocalizationComponentsTest, AStoredChoiceBeatsTheDeviceLanguage) {
    Data().selectLanguage = 4;  // Czech
    // The choice has to be in storage before the scene starts, as it would be after an earlier
    // run.
    DataManager::Save(Data());
    DeviceLanguage::Set("German");
    StartScene();
    EXPECT_EQ(Data().selectLanguage, 4);
    EXPECT_EQ(texts[0]->text, "Ne, díky");
    EXPECT_EQ(texts[0]->font, Fonts().latin);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
}

TEST_F(LocalizationComponentsTest, AnUnsupportedDeviceLanguageLeavesTheChoiceOpenWithTheHauserFont) {
    DeviceLanguage::Set("Greek");  // a platform language the game has no file for
    StartScene();
    EXPECT_EQ(Data().selectLanguage, 0);
    EXPECT_EQ(StoredLanguage(), 0);
    EXPECT_EQ(settings->language, "Empty");
    EXPECT_EQ(texts[0]->text, "No, thanks");
    EXPECT_EQ(texts[0]->font, Fonts().hauser);
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(LocalizationComponentsTest, AnUnsupportedDeviceLanguageReadsItsOwnFileWhenThereIsOne) {
    // Greek has no language value, so the choice stays 0 and the device's name alone leads to this
    // file.
    WriteLanguage("Greek", "ID,Text\n1,Ναι\n");
    DeviceLanguage::Set("Greek");
    StartScene({1});
    EXPECT_EQ(Data().selectLanguage, 0);
    EXPECT_EQ(texts[0]->text, "Ναι");
}

// The platform spells it Ukrainian, the game's value and file Ukranian: the device's language is
// still the one chosen and read.
TEST_F(LocalizationComponentsTest, AUkrainianDeviceGetsTheUkranianFile) {
    DeviceLanguage::Set("Ukrainian");
    StartScene();
    EXPECT_EQ(Data().selectLanguage, int(LanguageType::Ukranian));
    EXPECT_EQ(StoredLanguage(), int(LanguageType::Ukranian));
    EXPECT_EQ(settings->language, "Ukranian");
    EXPECT_EQ(texts[0]->text, "Ні, дякую");
}

TEST_F(LocalizationComponentsTest, ChoosingThaiSwitchesEveryTextToTheThaiFont) {
    StartScene({9, 13, 0});
    int raised = 0;
    // Added after the start, so the count covers only the change made by the button.
    EventManagement::onUpdateLanguage.Add([&] { ++raised; });
    panel->SelectLang(13);
    EXPECT_EQ(Data().selectLanguage, 14);
    EXPECT_EQ(StoredLanguage(), 14);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(settings->language, "Thai");
    EXPECT_EQ(texts[0]->text, "สวัสดี");
    EXPECT_EQ(texts[1]->text, "ขาย");
    EXPECT_EQ(texts[2]->text, "scene text");  // number 0: the font only
    for (engine::Text* text : texts) EXPECT_EQ(text->font, Fonts().thai);
    EXPECT_EQ(Highlighted(), std::vector<int>{13});
}

TEST_F(LocalizationComponentsTest, AButtonWithoutALanguageLogsAndChangesNothing) {
    StartScene();
    // Button 2 sets language 3 first. A choice other than 0 makes it visible that the failed press
    // below leaves record, storage and text alone.
    panel->SelectLang(2);
    int raised = 0;
    EventManagement::onUpdateLanguage.Add([&] { ++raised; });
    panel->SelectLang(28);
    EXPECT_TRUE(engine::Log::Contains(LocalizationPanel::kNoLanguageLine));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Data().selectLanguage, 3);
    EXPECT_EQ(StoredLanguage(), 3);
    EXPECT_EQ(texts[0]->text, "不用了，谢谢");
    // The outline of button 2 is gone although language 3 is still chosen: the press clears the
    // old outline and has no button to give a new one.
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(LocalizationComponentsTest, ADisabledTextIsNotRefreshedUntilTheNextChangeAfterItsReturn) {
    StartScene({13});
    ChangeText* change = texts[0]->gameObject()->GetComponent<ChangeText>();
    // While disabled, the component misses the change to German, so the label keeps the English
    // "Sell" from the start.
    change->SetEnabled(false);
    panel->SelectLang(7);  // German
    EXPECT_EQ(texts[0]->text, "Sell");
    change->SetEnabled(true);
    panel->SelectLang(6);  // French
    EXPECT_EQ(texts[0]->text, "Vendre");
}

TEST_F(LocalizationComponentsTest, ClosingTheChooserReloadsTheSceneAndTheSettingsSurvive) {
    StartScene();
    panel->OpenClosePanel();
    EXPECT_TRUE(panel->panel->activeSelf());
    // Opening asks for no load; only closing the chooser does.
    EXPECT_FALSE(engine::SceneManager::IsLoadPending());
    panel->SelectLang(26);  // Spanish
    panel->OpenClosePanel();
    EXPECT_FALSE(panel->panel->activeSelf());
    ASSERT_TRUE(engine::SceneManager::IsLoadPending());
    EXPECT_EQ(engine::SceneManager::PendingSceneName(), kScene);

    // The settings object must outlive the reload, so the test keeps its pointer and reads it
    // afterwards.
    LocalizationSettings* kept = settings;
    // The registered scene calls whatever build holds at load time. This version creates no
    // LocalizationSettings, so the Spanish text can only come from the surviving one.
    build = [] {
        GameObject* object = GameObject::Create("Label");
        object->AddComponent<engine::Text>();
        object->AddComponent<ChangeText>()->textValue = 17;
    };
    harness.Step(2);
    EXPECT_EQ(kept->language, "Spanish");
    // The label is looked up by name because texts still points to objects of the scene that was
    // replaced.
    engine::Text* rebuilt = GameObject::Find("Label")->GetComponent<engine::Text>();
    EXPECT_EQ(rebuilt->text, "No, gracias");
    EXPECT_EQ(rebuilt->font, Fonts().hauser);
}

// A language value and a letter of its script, which the font chosen for that language must be
// able to draw.
struct CatalogCase {
    int selectLanguage;
    char32_t character;
};

TEST_F(LocalizationComponentsTest, FontsTheSceneLeavesEmptyComeFromTheCatalogueAndFollowTheLanguage) {
    StartScene({9}, false);
    // All six languages are chosen in turn in one running scene, so each font has to replace the
    // one before it. Value 23, for example, is button 22 and needs a font with the Japanese letter
    // ん.
    for (CatalogCase c : {CatalogCase{14, U'ส'}, CatalogCase{23, U'ん'}, CatalogCase{9, U'안'},
                          CatalogCase{2, U'م'}, CatalogCase{4, U'ř'}, CatalogCase{20, U'न'}}) {
        panel->SelectLang(c.selectLanguage - 1);
        ASSERT_NE(texts[0]->font, nullptr) << c.selectLanguage;
        EXPECT_TRUE(texts[0]->font->GetGlyph(uint32_t(c.character), 32).visible) << c.selectLanguage;
    }
    // The glyph checks look at one letter each; this one also catches errors logged anywhere
    // during the start and the six changes.
    for (const engine::LogLine& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
