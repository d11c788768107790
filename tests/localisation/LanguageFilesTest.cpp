/*
 * Checks the packaged language files as data, without starting the game. Texts and the
 * per-language tests read them with TextTranslation's own line and field splitting, so a file that
 * passes is one the game can split the same way. The English file sets how many texts there are;
 * the others are compared with it for count and order, then for script and letters, and the README
 * for its list of numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "localisation/LanguageType.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/NumberText.h"
#include "localisation/TextTranslation.h"
#include "platform/TempFolder.h"
#include "platform/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using localisation_testing::PackagedLanguages;

// Value 0 is left out, as no file is packaged for it.
std::vector<std::string> GameLanguages() {
    std::vector<std::string> names;
    for (int value = 1; value < kLanguageTypeCount; ++value) names.push_back(LanguageName(value));
    return names;
}

std::string FileText(const std::string& language) {
    return testing_support::ReadFile(PackagedLanguages() + "/" + language + ".csv");
}

// Text n of a game file, read field by field as the game reads it.
std::vector<std::string> Texts(const std::string& language) {
    std::string file = FileText(language);
    auto lines = TextTranslation::SplitLines(file);
    std::vector<std::string> texts;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty() && i + 1 == lines.size()) break;  // the final line end
        auto fields = TextTranslation::SplitFields(lines[i]);
        // A line without a second field still adds an empty text, so the ones after it keep their
        // numbers.
        texts.push_back(fields.size() > 1 ? TextTranslation::CleanField(fields[1]) : "");
    }
    return texts;
}

TEST(LanguageFilesTest, EveryGameLanguageHasItsFileAndNoOtherFileIsPackaged) {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(PackagedLanguages()))
        if (entry.path().extension() == ".csv") files.insert(entry.path().stem().string());
    std::vector<std::string> languages = GameLanguages();
    // Comparing whole sets catches both a language without a file and a file that belongs to no
    // language.
    EXPECT_EQ(files, std::set<std::string>(languages.begin(), languages.end()));
}

class LanguageFile : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageFile, HoldsEveryTextNumberOfTheEnglishFileInOrder) {
    const std::string file = FileText(GetParam());
    ASSERT_FALSE(file.empty());
    // U+FFFD is the replacement character, which stands for bytes that could not be decoded.
    EXPECT_EQ(engine::DecodeUtf8(file).find(U'\uFFFD'), std::u32string::npos) << "not UTF-8";
    auto lines = TextTranslation::SplitLines(file);
    EXPECT_EQ(lines[0], "ID,Text");
    EXPECT_EQ(lines.back(), "") << "ends with a line end";
    size_t englishCount = Texts("English").size();
    // The two extra lines are the header and the empty piece after the last line end: 40 texts
    // make 42 lines.
    ASSERT_EQ(lines.size(), englishCount + 2);
    for (size_t n = 1; n <= englishCount; ++n) {
        auto fields = TextTranslation::SplitFields(lines[n]);
        // An assertion and not an expectation, because the second field is read just below. The
        // same goes for the empty check, which protects front() and back().
        ASSERT_EQ(fields.size(), 2u) << "line " << n << ": a comma outside quotes";
        EXPECT_EQ(fields[0], std::to_string(n));
        std::string text = TextTranslation::CleanField(fields[1]);
        ASSERT_FALSE(text.empty()) << "line " << n;
        EXPECT_NE(text.front(), ' ') << "line " << n;
        EXPECT_NE(text.back(), ' ') << "line " << n;
        // A text that NumberText can reprint would be taken for a number, and its wording could
        // change on screen.
        EXPECT_FALSE(NumberText::Reprint(text)) << "line " << n << " would be re-printed as a number";
        EXPECT_EQ(text.find_first_of("\"\\"), std::string::npos) << "line " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFile, ::testing::ValuesIn(GameLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

struct ScriptCase {
    const char* language;
    char32_t first, last;  // a letter of the language's script
};

// Both ends of the range count, and one letter is enough, so a text may also hold digits,
// punctuation or a Latin name.
bool HasLetterIn(const std::u32string& text, char32_t first, char32_t last) {
    for (char32_t c : text)
        if (c >= first && c <= last) return true;
    return false;
}

// Catches a text left in English, or pasted into the wrong file.
TEST(LanguageFilesTest, EveryTextOfANonLatinLanguageIsWrittenInItsScript) {
    // The Japanese range runs from kana through the ideographs, so text in kanji alone passes, but
    // so would Chinese. Likewise the Persian range contains the Arabic one.
    const ScriptCase scripts[] = {
        {"Arabic", 0x0621, 0x064A},   {"Persian", 0x0621, 0x06D3},           {"Hindi", 0x0900, 0x097F},
        {"Thai", 0x0E01, 0x0E5B},     {"ChineseSimplified", 0x4E00, 0x9FFF}, {"Korean", 0xAC00, 0xD7A3},
        {"Japanese", 0x3041, 0x9FFF}, {"Russian", 0x0410, 0x044F},           {"Ukranian", 0x0404, 0x0491},
    };
    for (const ScriptCase& s : scripts) {
        std::vector<std::string> texts = Texts(s.language);
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(HasLetterIn(engine::DecodeUtf8(texts[i]), s.first, s.last))
                << s.language << " text " << i + 1 << ": " << texts[i];
    }
}

struct ForeignLetters {
    const char* language;
    std::u32string letters;  // letters of a neighbouring language that a native text never has
};

// Covers what the script ranges can't: Arabic and Persian share a block, as do Russian and
// Ukrainian, so only letters foreign to one of them show a text pasted into the wrong file.
TEST(LanguageFilesTest, NeighbouringLanguagesKeepTheirOwnLetters) {
    const ForeignLetters cases[] = {
        {"Persian", U"\u064A\u0643\u0629"},                   // Arabic yeh, kaf, teh marbuta
        {"Arabic", U"\u067E\u0686\u0698\u06AF\u06A9\u06CC"},  // Persian peh, tcheh, jeh, gaf, keheh, yeh
        {"Ukranian", U"ыэъёЫЭЪЁ"},
        {"Russian", U"іїєґІЇЄҐ"},
    };
    for (const ForeignLetters& c : cases) {
        std::u32string file = engine::DecodeUtf8(FileText(c.language));
        for (char32_t letter : c.letters)
            EXPECT_EQ(file.find(letter), std::u32string::npos)
                << c.language << " has U+" << std::hex << uint32_t(letter);
    }
}

TEST(LanguageFilesTest, TheReadmeExplainsEveryTextNumber) {
    std::ifstream readme(PackagedLanguages() + "/README.md");
    ASSERT_TRUE(readme);
    std::set<int> explained;
    // Matches a table row whose first cell is a number and whose second holds some text: "| 3 |
    // Play |" gives 3, while a heading row has no number and is skipped.
    const std::regex row(R"(^\|\s*(\d+)\s*\|\s*([^|]*\S)\s*\|)");
    for (std::string line; std::getline(readme, line);)
        if (std::smatch m; std::regex_search(line, m, row)) explained.insert(std::stoi(m[1]));
    std::set<int> numbers;
    for (size_t n = 1; n <= Texts("English").size(); ++n) numbers.insert(int(n));
    // Equal sets mean that no text lacks its row and no row is left for a text that is gone.
    EXPECT_EQ(explained, numbers);
}

}  // namespace
