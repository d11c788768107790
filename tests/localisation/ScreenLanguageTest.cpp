#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/StartupScenes.h"
#include "content/hud/LevelHud.h"
#include "content/offers/OfferScreen.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationSettings.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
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
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) && std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

bool HasThaiLetter(const std::string& text) {
    for (char32_t c : engine::DecodeUtf8(text))
        if (c >= 0x0E01 && c <= 0x0E5B) return true;
    return false;
}

// The game's screens after a Thai first start, with the game's own language files.
class ScreenLanguageTest : public LocalisationFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    static constexpr const char* kOfferScene = "OfferInThai";

    ScreenLanguageTest() {
        engine::SceneManager::Register(kOfferScene, [] {
            content::LevelHud::Options options;
            options.data = &content::GameAssets::Data();
            content::OfferScreen::Build(content::LevelHud::Build(options), 1, 0);
        });
    }

    void OpenInThai(const std::string& scene) {
        DeviceLanguage::Set("Thai");
        CopyPackagedLanguages();
        Data().level = 1;
        content::StartupScenes::CreateRunSingletons();
        harness.Step();
        harness.Load(scene);
        harness.Step(90);
    }
};

TEST_P(ScreenLanguageTest, EveryTextIsInTheLanguageAndItsFont) {
    OpenInThai(GetParam());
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
        EXPECT_EQ(shown.text->font, settings->thaiFont) << shown.object << ": \"" << text << "\" in another font";
    }
    EXPECT_GT(thai, 0) << "the screen shows no translated text at all";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLanguageTest,
                         ::testing::Values("Auction", "AuctionToolBox", "AuctionTools", "PurchaseScene",
                                           "ToolShopPreview", "OfferInThai"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
