/*
 * Turns a POSIX or hyphenated locale into a language name and remembers the result. Name answers
 * from one cached value, which it fills from the environment on first use; Set replaces that value
 * and Reset empties it, so that the next Name call reads the environment again. Chinese is split
 * by script, and other languages go through a table of codes.
 */
#include "localisation/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

struct CodeName {
    std::string_view code;  // ISO 639 language code
    std::string_view name;
};

// Several codes may share a name, such as "he" and its older form "iw". Chinese is missing because
// FromLocale settles it before the search.
constexpr CodeName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},         {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"ms", "Malay"},         {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"fa", "Persian"},       {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Taiwan, Hong Kong and Macau write traditional characters; the Hant script says so explicitly.
bool IsTraditionalChinese(std::string_view rest) {
    // At the top of each round the rest is empty or starts with a separator, which makes removing
    // one character valid. "-hant-hk" yields "hant" first and stops there.
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the separator
        std::string_view part = rest.substr(0, rest.find_first_of("_-@"));
        if (part == "tw" || part == "hk" || part == "mo" || part == "hant") return true;
        rest.remove_prefix(part.size());
    }
    return false;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::optional<std::string>& Chosen() {
    static std::optional<std::string> name;
    return name;
}

}  // namespace

std::string DeviceLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; "-" as in "pt-BR" too.
    std::string text = Lower(locale.substr(0, locale.find('.')));
    // "pt-BR" becomes code "pt" and rest "-br"; without a separator the whole text is the code.
    size_t cut = text.find_first_of("_-@");
    std::string code = text.substr(0, cut);
    std::string rest = cut == std::string::npos ? "" : text.substr(cut);
    if (code == "zh") return IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified";
    for (const auto& [c, name] : kLanguages)
        if (c == code) return std::string(name);
    // Reached by "C" and "POSIX" too, as the whole code must match an entry.
    return kUnknown;
}

std::string DeviceLanguage::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return FromLocale(value);
    return kUnknown;
}

const std::string& DeviceLanguage::Name() {
    if (!Chosen()) Chosen() = FromEnvironment();
    // The reference points into the cached value, so copy it if it must outlast a Set or Reset.
    return *Chosen();
}

void DeviceLanguage::Set(std::string name) {
    Chosen() = std::move(name);
}

void DeviceLanguage::Reset() {
    Chosen().reset();
}
