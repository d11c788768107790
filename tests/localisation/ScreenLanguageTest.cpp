#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/StartupScenes.h"
#include "content/hud/LevelHud.h"
#include "content/offers/OfferScreen.h"
#include "localisation/LanguageType.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;
using localisation_testing::LocalisationFixture;

// Every text of a screen, shown or waiting to be shown, with the object that holds it.
struct ShownText {
    std::string object;
    const engine::Text* text;
    bool languageName;  // an entry of the language chooser, written in its own language
};

bool IsLanguageChoice(const engine::Text* text) {
    const engine::Transform* parent = text->transform().parent();
    if (!parent) return false;
    const std::string& name = parent->gameObject()->name;
    return name.size() > 4 && name.starts_with("Lang") && std::isdigit(static_cast<unsigned char>(name[4]));
}

std::vector<ShownText> AllTexts(engine::World& world) {
    std::vector<ShownText> texts;
    for (GameObject* root : world.Roots())
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
            texts.push_back({text->gameObject()->name, text, IsLanguageChoice(text)});
    return texts;
}

// Two ASCII letters in a row: a word left in English. Amounts ("$1.2K") have one letter at most;
// the level caption and the frame counter are the same in every language.
bool HasEnglishWord(const std::string& text) {
    if (text.starts_with("LEVEL ") || text.starts_with("FPS")) return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

bool HasThaiLetter(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (c >= 0x0E01 && c <= 0x0E5B) return true;
    return false;
}

const char* const kScreens[] = {"Auction",       "AuctionToolBox",  "AuctionTools",
                                "PurchaseScene", "ToolShopPreview", "OfferScreen"};

std::vector<std::string> GameLanguages() {
    std::vector<std::string> names;
    for (int value = 1; value < kLanguageTypeCount; ++value) names.push_back(LanguageName(value));
    return names;
}

// The game's screens after a first start on a device in the given language, with the game's own language
// files.
class ScreenFixture : public LocalisationFixture {
  protected:
    static constexpr const char* kOfferScene = "OfferScreen";

    ScreenFixture() {
        engine::SceneManager::Register(kOfferScene, [] {
            content::LevelHud::Options options;
            options.data = &content::GameAssets::Data();
            content::OfferScreen::Build(content::LevelHud::Build(options), 1, 0);
        });
    }

    void Open(const std::string& scene, const std::string& language) {
        DeviceLanguage::Set(language);
        CopyPackagedLanguages();
        Data().level = 1;
        content::StartupScenes::CreateRunSingletons();
        harness.Step();
        harness.Load(scene);
        harness.Step(90);
    }
};

class ScreenLanguageTest : public ScreenFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenLanguageTest, EveryTextIsInTheLanguageAndItsFont) {
    Open(GetParam(), "Thai");
    ASSERT_EQ(Data().selectLanguage, 14);
    LocalizationSettings* settings = LocalizationSettings::instance;
    ASSERT_NE(settings, nullptr);
    std::vector<ShownText> texts = AllTexts(harness.world());
    int thai = 0;
    for (const ShownText& shown : texts) {
        const std::string& text = shown.text->text;
        if (shown.languageName) continue;
        EXPECT_FALSE(HasEnglishWord(text)) << shown.object << ": \"" << text << "\"";
        // A hidden text takes its font when it is first shown.
        if (!HasThaiLetter(text) || !shown.text->gameObject()->activeInHierarchy()) continue;
        ++thai;
        EXPECT_EQ(shown.text->font, settings->thaiFont)
            << shown.object << ": \"" << text << "\" in another font";
    }
    EXPECT_GT(thai, 0) << "the screen shows no translated text at all";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLanguageTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

class ScreenFitTest : public ScreenFixture,
                      public ::testing::WithParamInterface<std::tuple<const char*, std::string>> {};

// A one-line text shrinks to its box; one that is still wider at its smallest size runs over.
TEST_P(ScreenFitTest, EveryOneLineTextFitsItsBox) {
    Open(std::get<0>(GetParam()), std::get<1>(GetParam()));
    for (const ShownText& shown : AllTexts(harness.world())) {
        const engine::Text* text = shown.text;
        if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
        if (text->horizontalOverflow != engine::HorizontalWrapMode::Overflow) continue;
        float width = text->preferredWidth() * float(text->EffectiveFontSize()) / float(text->fontSize);
        EXPECT_LE(width, text->GetComponent<engine::RectTransform>()->rect().width + 1)
            << shown.object << ": \"" << text->text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(GameLanguages())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

class SaleButtonSizeTest : public ScreenFixture, public ::testing::WithParamInterface<std::string> {};

// The sale's two offer buttons side by side read at one size: a caption too long for its button is
// shrunk, and a much smaller one beside its neighbour looks broken.
TEST_P(SaleButtonSizeTest, TheOfferButtonsCaptionsKeepTheCommonSize) {
    Open("Auction", GetParam());
    for (const char* button : {"SellButton", "NextOfferButton"}) {
        const engine::Text* caption =
            harness.Find(button)->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
        EXPECT_GE(caption->EffectiveFontSize(), caption->fontSize * 2 / 3)
            << button << ": \"" << caption->text << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SaleButtonSizeTest, ::testing::ValuesIn(GameLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
