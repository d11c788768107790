/*
 * Checks which fonts a language gets and whether they can draw its texts. The tests go from the
 * rule that picks a font role, through the font files behind each role, to the characters of each
 * packaged language file. The last two steps load real fonts through one shared cache, so they
 * need the font packages installed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "localisation/FontCatalog.h"
#include "localisation/LanguageType.h"
#include "localisation/LocalisationFixture.h"
#include "platform/TempFolder.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace {

using localisation_testing::PackagedLanguages;

// Each face is read once for the whole program: the CJK collection alone is tens of megabytes.
const engine::Font* LoadedFace(const FontFace& face) {
    // The key includes the face index because one collection file can hold several faces. A load
    // that gives null is stored as well and isn't tried again.
    static std::map<std::pair<std::string, int>, std::shared_ptr<engine::Font>> faces;
    auto key = std::make_pair(face.path, face.faceIndex);
    auto found = faces.find(key);
    if (found == faces.end()) found = faces.emplace(key, engine::Font::Load(face.path, face.faceIndex)).first;
    return found->second.get();
}

struct RoleCase {
    const char* language;
    FontRole role;
};

// Names are matched exactly: "thai" in lower case, the platform's "Ukrainian" and an empty name
// all fall through to Hauser.
TEST(FontCatalogTest, LatinExtendedLanguagesTakeTheDefaultFontThaiItsOwnAndTheRestHauser) {
    const RoleCase cases[] = {
        {"Czech", FontRole::Default},   {"Turkish", FontRole::Default},  {"Vietnamese", FontRole::Default},
        {"Swedish", FontRole::Default}, {"Polish", FontRole::Default},   {"Thai", FontRole::Thai},
        {"English", FontRole::Hauser},  {"Arabic", FontRole::Hauser},    {"Japanese", FontRole::Hauser},
        {"Empty", FontRole::Hauser},    {"Ukrainian", FontRole::Hauser}, {"", FontRole::Hauser},
        {"thai", FontRole::Hauser},
    };
    for (const RoleCase& c : cases) EXPECT_EQ(FontCatalog::RoleFor(c.language), c.role) << c.language;
}

TEST(FontCatalogTest, EveryFontFileItNamesIsAnInstalledFont) {
    // Starts at 0, unlike GameLanguages(), and asks for each role with each language, including
    // pairs that RoleFor would not choose.
    for (int value = 0; value < kLanguageTypeCount; ++value)
        for (FontRole role : {FontRole::Default, FontRole::Thai, FontRole::Hauser})
            for (const FontFace& face : FontCatalog::Faces(role, LanguageName(value)))
                EXPECT_NE(LoadedFace(face), nullptr)
                    << face.path << " face " << face.faceIndex
                    << " (scripts/install-deps.sh installs the font packages)";
}

class LanguageGlyphs : public ::testing::TestWithParam<std::string> {};

// The font ChangeFont gives a language, with its fallbacks, has a glyph for every character of
// that language's file.
TEST_P(LanguageGlyphs, TheLanguagesFontsShowEveryCharacterOfItsFile) {
    const std::string& language = GetParam();
    std::vector<FontFace> faces = FontCatalog::FacesFor(language);
    std::u32string text =
        engine::DecodeUtf8(testing_support::ReadFile(PackagedLanguages() + "/" + language + ".csv"));
    ASSERT_FALSE(text.empty());
    std::ostringstream missing;
    // Doubles as the set of characters already reported, so one that occurs many times is listed
    // once.
    std::u32string reported;
    for (char32_t c : text) {
        // Line ends separate the records of the file and are never drawn, so they need no glyph.
        if (c == U'\n' || c == U'\r' || reported.find(c) != std::u32string::npos) continue;
        bool shown = false;
        // One face with the glyph is enough, since the later ones serve as fallbacks. A face that
        // failed to load counts as having none.
        for (const FontFace& face : faces)
            if (const engine::Font* font = LoadedFace(face); font && font->HasCodepoint(uint32_t(c)))
                shown = true;
        if (!shown) {
            reported += c;
            missing << " U+" << std::hex << uint32_t(c);
        }
    }
    EXPECT_TRUE(reported.empty()) << language << " has no glyph for" << missing.str();
}

std::vector<std::string> GameLanguages() {
    std::vector<std::string> names;
    for (int value = 1; value < kLanguageTypeCount; ++value) names.push_back(LanguageName(value));
    return names;
}

// The language becomes the end of the test's name, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageGlyphs, ::testing::ValuesIn(GameLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
