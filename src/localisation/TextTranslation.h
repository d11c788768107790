#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Interface texts by number, from the current language's CSV file in the data folder.
class TextTranslation {
  public:
    static inline const std::string SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static inline const std::string LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static inline const std::string TRIM_CHARS = "\"";
    // What a language file may hold. The shipped ones are a few kilobytes; a larger file or line is
    // damage, refused with one line instead of being parsed.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    static constexpr size_t kMaxLineBytes = size_t{16} << 10;

    // Text number value of the current language; "" when the file has no such text. The file is
    // read again only once something in its folder changed, and parsed again only when its
    // content did.
    static std::string Read(int value);
    // The same texts, parsing the file up to the line asked for on every call.
    static std::string ReadUncached(int value);
    // First start: copies the packaged language files into the data folder.
    static void WriteAllLanguages();

    // The chosen language's name, else the device's.
    static std::string LanguageName();
    // The file that Read takes for a language name: its own when present, else English.csv;
    // "" without a data folder. A device name that is not a plain word never reaches the disk.
    static std::string LanguageFile(const std::string& name);
    static std::string LanguagesFolder();
    // A name made of ASCII letters only, so it can be a file name.
    static bool IsPlainWord(std::string_view name);

    // Pieces split as LINE_SPLIT_RE and SPLIT_RE describe (scanned by hand: a regex engine
    // recurses per character and overflows the stack on a long line): the text is one piece with no
    // separator, and a separator at either end leaves an empty piece there.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // Strips the quotes at either end and every backslash, then re-prints a number.
    static std::string CleanField(std::string_view field);

    // Why a language file's text is refused (too large, or a line too long); nothing when it is fine.
    static std::optional<std::string> Refusal(std::string_view text);

    // The whole file without a UTF-8 byte-order mark; nothing when it cannot be read.
    static std::optional<std::string> ReadFileText(const std::string& path);
};
