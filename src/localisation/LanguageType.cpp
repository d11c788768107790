/*
 * Maps language numbers to names and back through one table indexed by the number. Both directions
 * use that table, so the name of a value in range reads back as the same value. Device names pass
 * through one spelling correction before the same search.
 */
#include "localisation/LanguageType.h"

#include <array>

namespace {

// Entry i must name the enumerator with value i, so index 16 holds "Ukranian". The size is fixed,
// so a forgotten entry would shift the later names and leave an empty one at the end.
constexpr std::array<std::string_view, kLanguageTypeCount> kNames = {
    "Empty",      "Afrikaans",  "Arabic",    "ChineseSimplified",
    "Czech",      "Estonian",   "Finnish",   "French",
    "German",     "Korean",     "Norwegian", "Persian",
    "Polish",     "Swedish",    "Thai",      "Turkish",
    "Ukranian",   "Danish",     "Dutch",     "English",
    "Hindi",      "Indonesian", "Italian",   "Japanese",
    "Malay",      "Portuguese", "Russian",   "Spanish",
    "Vietnamese",
};

}  // namespace

bool IsLanguageType(int value) {
    return value >= 0 && value < kLanguageTypeCount;
}

std::string LanguageName(int value) {
    return IsLanguageType(value) ? std::string(kNames[size_t(value)]) : std::to_string(value);
}

std::string ToString(LanguageType type) {
    return LanguageName(int(type));
}

std::optional<LanguageType> LanguageTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return LanguageType(int(i));
    return std::nullopt;
}

// The platform writes Ukrainian where the game's value (and its language file) is Ukranian.
std::optional<LanguageType> LanguageTypeOfDevice(std::string_view deviceName) {
    if (deviceName == "Ukrainian") return LanguageType::Ukranian;
    return LanguageTypeFromName(deviceName);
}
