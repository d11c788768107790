/*
 * Follows a device's locale on its way to a game language: a locale string becomes a platform
 * language name, and that name becomes a LanguageType. The first tests are plain tables over these
 * two steps. The last ones check which environment variable supplies the locale and how a name set
 * by hand overrides it; they change state of the whole process, so their fixture saves the
 * variables and puts them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "core/GameData.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/LanguageType.h"

namespace {

// `name` is the platform's name for the language, or "Unknown" where the locale names none it
// knows.
struct LocaleCase {
    const char* locale;
    const char* name;
};

class LocaleNames : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, NameThePlatformLanguage) {
    EXPECT_EQ(DeviceLanguage::FromLocale(GetParam().locale), GetParam().name) << GetParam().locale;
}

// Letter case, an encoding such as ".UTF-8" and a modifier such as "@valencia" make no difference,
// and either "_" or "-" may separate the parts. Chinese also depends on what follows the language:
// CN, SG or nothing gives Simplified, TW and HK give Traditional, and a script outranks the
// region, so "zh-Hant-CN" is Traditional.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleNames,
    ::testing::Values(LocaleCase{"de_DE.UTF-8", "German"}, LocaleCase{"de", "German"},
                      LocaleCase{"DE_de", "German"}, LocaleCase{"zh_CN", "ChineseSimplified"},
                      LocaleCase{"zh_SG.UTF-8", "ChineseSimplified"}, LocaleCase{"zh", "ChineseSimplified"},
                      LocaleCase{"zh_TW.UTF-8", "ChineseTraditional"},
                      LocaleCase{"zh_HK", "ChineseTraditional"},
                      LocaleCase{"zh-Hant-CN", "ChineseTraditional"}, LocaleCase{"uk", "Ukrainian"},
                      LocaleCase{"uk_UA.UTF-8", "Ukrainian"}, LocaleCase{"pt-BR", "Portuguese"},
                      LocaleCase{"nb_NO.UTF-8", "Norwegian"}, LocaleCase{"nn_NO", "Norwegian"},
                      LocaleCase{"fa_IR", "Persian"}, LocaleCase{"sr_RS@latin", "SerboCroatian"},
                      LocaleCase{"ca_ES@valencia", "Catalan"}, LocaleCase{"en_US.UTF-8", "English"},
                      LocaleCase{"C", "Unknown"}, LocaleCase{"C.UTF-8", "Unknown"},
                      LocaleCase{"POSIX", "Unknown"}, LocaleCase{"", "Unknown"},
                      LocaleCase{"xx_YY", "Unknown"}, LocaleCase{"../../etc", "Unknown"}));

// Every game language but Ukranian (spelled apart from the platform's "Ukrainian") is picked up
// from a device set to it.
TEST(DeviceLanguageTest, EveryGameLanguageButUkranianIsFoundFromItsLocale) {
    const std::map<LanguageType, const char*> locales = {
        {LanguageType::Afrikaans, "af_ZA"},
        {LanguageType::Arabic, "ar_EG"},
        {LanguageType::ChineseSimplified, "zh_CN"},
        {LanguageType::Czech, "cs_CZ"},
        {LanguageType::Estonian, "et_EE"},
        {LanguageType::Finnish, "fi_FI"},
        {LanguageType::French, "fr_FR"},
        {LanguageType::German, "de_AT"},
        {LanguageType::Korean, "ko_KR"},
        {LanguageType::Norwegian, "nb_NO"},
        {LanguageType::Persian, "fa_IR"},
        {LanguageType::Polish, "pl_PL"},
        {LanguageType::Swedish, "sv_SE"},
        {LanguageType::Thai, "th_TH"},
        {LanguageType::Turkish, "tr_TR"},
        {LanguageType::Ukranian, "uk_UA"},
        {LanguageType::Danish, "da_DK"},
        {LanguageType::Dutch, "nl_BE"},
        {LanguageType::English, "en_GB"},
        {LanguageType::Hindi, "hi_IN"},
        {LanguageType::Indonesian, "id_ID"},
        {LanguageType::Italian, "it_IT"},
        {LanguageType::Japanese, "ja_JP"},
        {LanguageType::Malay, "ms_MY"},
        {LanguageType::Portuguese, "pt_PT"},
        {LanguageType::Russian, "ru_RU"},
        {LanguageType::Spanish, "es_MX"},
        {LanguageType::Vietnamese, "vi_VN"},
    };
    // Map keys are unique, so this size means one locale for each language from value 1 up; a
    // language added to the enum fails here until it gets a row.
    ASSERT_EQ(locales.size(), size_t(kLanguageTypeCount - 1));
    for (const auto& [type, locale] : locales) {
        std::optional<LanguageType> found = LanguageTypeFromName(DeviceLanguage::FromLocale(locale));
        // The platform says "Ukrainian", which LanguageTypeFromName doesn't match to the enum's
        // spelling, so the plain lookup comes back empty.
        if (type == LanguageType::Ukranian)
            EXPECT_FALSE(found) << locale;
        else
            EXPECT_EQ(found, type) << locale;
    }
}

// A device set to any of the game's languages gets it, whatever the platform calls it.
TEST(DeviceLanguageTest, EveryGameLanguageIsTheDevicesLanguageFromItsLocale) {
    // LanguageTypeOfDevice bridges the two spellings, so a Ukrainian device does get its language
    // on this path.
    for (const char* locale : {"uk_UA", "uk", "uk_UA.UTF-8"})
        EXPECT_EQ(LanguageTypeOfDevice(DeviceLanguage::FromLocale(locale)), LanguageType::Ukranian) << locale;
    for (int value = 1; value < kLanguageTypeCount; ++value)
        EXPECT_EQ(LanguageTypeOfDevice(LanguageName(value)), LanguageType(value)) << value;
    // "Ukranian2" shows that the whole name has to match, not just its beginning.
    for (const char* other : {"Greek", "Unknown", "", "Ukranian2"})
        EXPECT_FALSE(LanguageTypeOfDevice(other)) << other;
    EXPECT_EQ(GameData::kLanguageCount, kLanguageTypeCount - 1) << "the save record's bound";
}

// Gives each test an environment without locale variables and a DeviceLanguage that remembers no
// name.
class DeviceLanguageEnvironment : public ::testing::Test {
  protected:
    DeviceLanguageEnvironment() {
        // Only variables that were set are saved, as string copies, because the pointer from
        // getenv may not survive the unsetenv that follows.
        for (const char* variable : kVariables)
            if (const char* value = std::getenv(variable)) saved_[variable] = value;
        for (const char* variable : kVariables) unsetenv(variable);
        DeviceLanguage::Reset();
    }
    ~DeviceLanguageEnvironment() override {
        // Cleared before restoring, so that a variable a test added, but which wasn't set before
        // it, doesn't stay behind.
        for (const char* variable : kVariables) unsetenv(variable);
        for (const auto& [variable, value] : saved_) setenv(variable.c_str(), value.c_str(), 1);
        DeviceLanguage::Reset();
    }
    // The list serves saving, clearing and restoring alike; a test that sets another variable has
    // to add it here.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
};

// The variables are set from the weakest to the strongest, LANG, then LC_MESSAGES, then LC_ALL, so
// each change of the answer shows the newer one winning over those already set.
TEST_F(DeviceLanguageEnvironment, TheMessagesLocaleFollowsThePosixOrder) {
    EXPECT_EQ(DeviceLanguage::FromEnvironment(), "Unknown");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::FromEnvironment(), "German");
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::FromEnvironment(), "French");
    setenv("LC_ALL", "", 1);  // set but empty: not a choice
    EXPECT_EQ(DeviceLanguage::FromEnvironment(), "French");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::FromEnvironment(), "Japanese");
}

TEST_F(DeviceLanguageEnvironment, ASetNameWinsOverTheLocaleUntilReset) {
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Name(), "German");
    DeviceLanguage::Set("Thai");
    EXPECT_EQ(DeviceLanguage::Name(), "Thai");
    // Reset forgets the name set by hand, and the next Name() reads the environment again: it
    // gives Korean, neither Thai nor the German seen earlier.
    DeviceLanguage::Reset();
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Name(), "Korean");
}

}  // namespace
