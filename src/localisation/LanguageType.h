#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's languages; the value is what GameData.selectLanguage stores and the name is the
// language file's name. "Ukranian" is spelled as the stored saves and file names have it.
enum class LanguageType : int {
    Empty = 0,
    Afrikaans = 1,
    Arabic = 2,
    ChineseSimplified = 3,
    Czech = 4,
    Estonian = 5,
    Finnish = 6,
    French = 7,
    German = 8,
    Korean = 9,
    Norwegian = 10,
    Persian = 11,
    Polish = 12,
    Swedish = 13,
    Thai = 14,
    Turkish = 15,
    Ukranian = 16,
    Danish = 17,
    Dutch = 18,
    English = 19,
    Hindi = 20,
    Indonesian = 21,
    Italian = 22,
    Japanese = 23,
    Malay = 24,
    Portuguese = 25,
    Russian = 26,
    Spanish = 27,
    Vietnamese = 28,
};

constexpr int kLanguageTypeCount = 29;  // Empty included

// The value's name; a number outside the enumeration is written as that number ("99").
std::string ToString(LanguageType type);
std::string LanguageName(int value);
bool IsLanguageType(int value);
// Exact, case-sensitive match with a value's name ("Empty" included).
std::optional<LanguageType> LanguageTypeFromName(std::string_view name);
// The game's language of a device language name (DeviceLanguage), whose spelling may differ.
std::optional<LanguageType> LanguageTypeOfDevice(std::string_view deviceName);
