/*
 * Checks the part of translation that works on strings alone: splitting a file into lines and
 * fields, cleaning a field and finding the text of a number. Tables of small inputs fix the exact
 * results, and a random test holds the hand-written splitters to the regular expressions they
 * replace. Text n is the one on the nth line after the header; the ID field is not compared with
 * n.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "localisation/TextTable.h"
#include "localisation/TextTranslation.h"

namespace {

// One file and one number to look up. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct ParseCase {
    const char* name;
    std::string file;
    int value;
    std::string expected;
};

class TextTableParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextTableParse, ReadsTheTextOfItsNumber) {
    const ParseCase& c = GetParam();
    // With a number, Parse may stop at that line; without one it reads everything. Both must
    // agree, also when a skipped line makes a text unreachable.
    EXPECT_EQ(TextTable::Parse(c.file, c.value).Text(c.value), c.expected);
    // Parsing the whole file gives the same text as parsing up to the line asked for.
    EXPECT_EQ(TextTable::Parse(c.file).Text(c.value), c.expected);
}

const std::string kThree = "ID,Text\n1,One\n2,Two\n3,Three\n";

// The text column is found by its exact, unquoted header name, and the last such column with a
// field in the line wins: under "Text,ID,Text" the line "a,1,b" gives "b", but "a,1" has no third
// field and gives "a". A line is skipped when its first field is empty before cleaning, so ",Gap"
// is dropped while a line starting with two quotes is kept. Numbers outside the table give an
// empty text, not an error.
INSTANTIATE_TEST_SUITE_P(
    Files, TextTableParse,
    ::testing::Values(ParseCase{"FirstText", kThree, 1, "One"}, ParseCase{"LastText", kThree, 3, "Three"},
                      ParseCase{"QuotedCommaStaysOneField", "ID,Text\n1,\"No, thanks\"\n", 1, "No, thanks"},
                      ParseCase{"QuotedCommaBeforeAnotherColumn", "ID,Text,Note\n1,\"A, B\",x\n", 1, "A, B"},
                      ParseCase{"CrLf", "ID,Text\r\n1,One\r\n2,Two\r\n", 2, "Two"},
                      ParseCase{"LfCr", "ID,Text\n\r1,One\n\r2,Two\n\r", 2, "Two"},
                      ParseCase{"LoneCr", "ID,Text\r1,One\r2,Two", 2, "Two"},
                      ParseCase{"MixedLineEnds", "ID,Text\r\n1,One\n2,Two\r3,Three", 3, "Three"},
                      ParseCase{"NoLineEndAtTheEnd", "ID,Text\n1,One", 1, "One"},
                      ParseCase{"QuotesStrippedAtBothEnds", "ID,Text\n1,\"\"\"Hi\"\"\"\n", 1, "Hi"},
                      ParseCase{"InnerQuoteKept", "ID,Text\n1,say \"hi\" now\n", 1, "say \"hi\" now"},
                      ParseCase{"BackslashesRemoved", "ID,Text\n1,C:\\\\cars\\n\n", 1, "C:carsn"},
                      ParseCase{"TextColumnFirst", "Text,ID\nOne,1\nTwo,2\n", 2, "Two"},
                      ParseCase{"LaterTextColumnWins", "Text,ID,Text\na,1,b\n", 1, "b"},
                      ParseCase{"LaterTextColumnNeedsItsField", "Text,ID,Text\na,1\n", 1, "a"},
                      ParseCase{"NoTextColumn", "ID,Name\n1,One\n", 1, ""},
                      ParseCase{"QuotedHeaderIsNotText", "ID,\"Text\"\n1,One\n", 1, ""},
                      ParseCase{"LineShorterThanTheTextColumn", "ID,Text\n1\n", 1, ""},
                      ParseCase{"HeaderOnly", "ID,Text\n", 1, ""},
                      ParseCase{"HeaderWithoutLineEnd", "ID,Text", 1, ""}, ParseCase{"EmptyFile", "", 1, ""},
                      ParseCase{"NumberZero", kThree, 0, ""}, ParseCase{"NegativeNumber", kThree, -2, ""},
                      ParseCase{"BeyondTheLastLine", kThree, 4, ""},
                      ParseCase{"TextBeforeASkippedLine", "ID,Text\n1,One\n,Gap\n3,Three\n", 1, "One"},
                      // A skipped line leaves a record short, so the texts from it on cannot be reached.
                      ParseCase{"SkippedLineItself", "ID,Text\n1,One\n,Gap\n3,Three\n", 2, ""},
                      ParseCase{"TextAfterASkippedLine", "ID,Text\n1,One\n,Gap\n3,Three\n", 3, ""},
                      ParseCase{"EmptyLineSkipped", "ID,Text\n1,One\n\n3,Three\n", 3, ""},
                      ParseCase{"QuotedEmptyFirstFieldIsKept", "ID,Text\n\"\",One\n", 1, "One"},
                      ParseCase{"EmptyTextField", "ID,Text\n1,\n", 1, ""},
                      ParseCase{"WholeNumberReprinted", "ID,Text\n1,007\n", 1, "7"},
                      ParseCase{"DecimalReprinted", "ID,Text\n1,\"2.50\"\n", 1, "2.5"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* field;
    const char* expected;
};

class CleanFieldCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CleanFieldCases, ReprintsNumbersAndKeepsText) {
    EXPECT_EQ(TextTranslation::CleanField(GetParam().field), GetParam().expected) << GetParam().field;
}

// Quotes at the ends and backslashes go before the number check, so 1\2 becomes 12. A whole number
// must fit 32 signed bits: 2147483648 is one too large, is read as a decimal and prints as
// 2.1474836E+09. The two kinds also differ at zero, where "-0" gives "0" but "-0.0" gives "-0".
// What is neither kind keeps its spaces, as " Hi " does.
INSTANTIATE_TEST_SUITE_P(
    Fields, CleanFieldCases,
    ::testing::Values(
        // whole numbers: 32-bit, whitespace and one sign allowed
        FieldCase{"42", "42"}, FieldCase{"007", "7"}, FieldCase{" 12 ", "12"}, FieldCase{"+5", "5"},
        FieldCase{"-0", "0"}, FieldCase{"-2147483648", "-2147483648"}, FieldCase{"\"12\"", "12"},
        FieldCase{"1\\2", "12"},
        // decimal numbers: shortest single-precision form
        FieldCase{"1.50", "1.5"}, FieldCase{"3.", "3"}, FieldCase{".5", "0.5"}, FieldCase{"1e3", "1000"},
        FieldCase{"-0.0", "-0"}, FieldCase{"0.1", "0.1"}, FieldCase{"1.017", "1.017"},
        FieldCase{"2147483648", "2.1474836E+09"}, FieldCase{"123456789012", "1.2345679E+11"},
        FieldCase{"0.0001", "0.0001"}, FieldCase{"0.00001", "1E-05"}, FieldCase{"2.5e-7", "2.5E-07"},
        FieldCase{"1e40", "1e40"},  // beyond single precision: stays text
        // text
        FieldCase{"Hi", "Hi"}, FieldCase{" Hi ", " Hi "}, FieldCase{"1,000", "1,000"},
        FieldCase{"0x1A", "0x1A"}, FieldCase{"1e", "1e"}, FieldCase{"+-5", "+-5"}, FieldCase{"--5", "--5"},
        FieldCase{"5%", "5%"}, FieldCase{"×3", "×3"}, FieldCase{"٣", "٣"}, FieldCase{"inf", "inf"},
        FieldCase{"nan", "nan"}, FieldCase{"", ""}, FieldCase{"\"\"", ""}, FieldCase{"   ", "   "}));

// The pieces are views into string literals, which live as long as the program.
struct SplitCase {
    const char* text;
    std::vector<std::string_view> pieces;
};

TEST(TextTranslationSplit, SplitsAsARegularExpressionSplitDoes) {
    // A carriage return and a line feed next to each other, in either order, count as one line
    // end. Two equal characters are two ends, so "a\r\rb" has an empty line in the middle.
    const SplitCase lines[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"\na", {"", "a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
    };
    for (const auto& c : lines) EXPECT_EQ(TextTranslation::SplitLines(c.text), c.pieces) << c.text;
    // A comma separates fields only when an even number of quotes follows it. In the last case the
    // first comma has one quote after it and stays, while the second has none and splits. The
    // quotes remain in the pieces; CleanField removes them later.
    const SplitCase fields[] = {
        {"a,b", {"a", "b"}},
        {",", {"", ""}},
        {"a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        {"\"a,\"\"b\"\",c\",d", {"\"a,\"\"b\"\",c\"", "d"}},
        {"a,\"open, end", {"a,\"open", " end"}},
    };
    for (const auto& c : fields) EXPECT_EQ(TextTranslation::SplitFields(c.text), c.pieces) << c.text;
}

// The scan by hand against the patterns themselves, on short texts made of the characters that
// matter: the same pieces every time.
TEST(TextTranslationSplit, TheScanAgreesWithThePatternsOnEveryShortText) {
    // Collects the text between matches and then the rest after the last one, so an empty text
    // still gives one empty piece, just as the splitters do.
    auto regexSplit = [](const std::string& text, const std::string& pattern) {
        std::vector<std::string> pieces;
        const std::regex separator(pattern);
        size_t start = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), separator), end; it != end; ++it) {
            pieces.push_back(text.substr(start, size_t(it->position(0)) - start));
            start = size_t(it->position(0) + it->length(0));
        }
        pieces.push_back(text.substr(start));
        return pieces;
    };
    auto asStrings = [](const std::vector<std::string_view>& views) {
        return std::vector<std::string>(views.begin(), views.end());
    };
    // The fixed seed gives the same 3000 texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    const char alphabet[] = {',', '"', 'a', '\r', '\n'};
    for (int n = 0; n < 3000; ++n) {
        // Lengths run from 0 to 11, which includes the empty text.
        std::string text(random() % 12, ' ');
        // The array has no terminating zero, so sizeof is exactly its five characters.
        for (char& c : text) c = alphabet[random() % sizeof alphabet];
        EXPECT_EQ(asStrings(TextTranslation::SplitLines(text)),
                  regexSplit(text, TextTranslation::LINE_SPLIT_RE));
        EXPECT_EQ(asStrings(TextTranslation::SplitFields(text)), regexSplit(text, TextTranslation::SPLIT_RE));
    }
}

TEST(TextTranslationSplit, AFileOrALineBeyondItsBoundIsRefusedWithItsReason) {
    EXPECT_EQ(TextTranslation::Refusal("ID,Text\n1,Hello\n"), std::nullopt);
    // The bound applies to the line without its line end: "1," and 40000 letters make the 40002
    // bytes reported.
    const std::string longLine = "ID,Text\n1," + std::string(40000, 'x') + "\n";
    EXPECT_EQ(TextTranslation::Refusal(longLine), "a line holds 40002 bytes, more than 16384");
    // Every line here is short, so only the size of the whole file can be the reason for the
    // refusal.
    std::string large;
    while (large.size() <= TextTranslation::kMaxFileBytes) large += "1,short text\n";
    // Stops the test here if there is no reason, because the next line dereferences it.
    ASSERT_TRUE(TextTranslation::Refusal(large).has_value());
    EXPECT_TRUE(TextTranslation::Refusal(large)->starts_with("it holds "));
}

}  // namespace
