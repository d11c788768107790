/*
 * Covers the disk side of translation: which language file is read, what happens when it is
 * missing, damaged or changed, and how the packaged files reach the data folder. A chosen language
 * is looked up by its value, the device's name counts only while the choice is 0, and English is
 * the fallback for both. Read() keeps texts between calls and ReadUncached() does not, yet they
 * must return the same. For the copy, English.csv doubles as the sign that the work is complete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "localisation/LanguageType.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/TextTranslation.h"
#include "platform/Log.h"
#include "platform/MemoryPackedFiles.h"
#include "platform/Services.h"

namespace {

using localisation_testing::LocalisationFixture;
namespace fs = std::filesystem;

// A file with a single text, number 1. The text goes in as it is, so one with a comma would need
// its own quotes.
std::string OneText(const std::string& text) {
    return "ID,Text\n1," + text + "\n";
}

class TextTranslationTest : public LocalisationFixture {
  protected:
    // No builder is passed, so the scene holds only the save record's manager. Nothing copies
    // language files here, and each test starts without any.
    TextTranslationTest() { LoadScene(); }

    // Lists every entry by name, folders included, and throws when the languages folder does not
    // exist.
    std::set<std::string> CopiedFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(LanguagesFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// selectLanguage is the stored choice, with 0 for none, and device is the name the platform
// reports.
struct ChoiceCase {
    const char* name;
    int selectLanguage;
    const char* device;
    std::vector<std::string> files;  // each holds its own name as text 1
    const char* expected;
};

class LanguageChoice : public TextTranslationTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, ReadsTheFileOfTheChosenOrDeviceLanguage) {
    const ChoiceCase& c = GetParam();
    for (const std::string& file : c.files) {
        // A name may lead out of the folder: "../Outside" really is written beside it, so a reader
        // that followed the device name would find the file and return "Outside" instead of
        // "English".
        fs::path path = fs::path(LanguagesFolder()) / (file + ".csv");
        fs::create_directories(path.parent_path());
        testing_support::WriteFile(path.string(), OneText(path.stem().string()));
    }
    Data().selectLanguage = c.selectLanguage;
    DeviceLanguage::Set(c.device);
    // The uncached read comes first and shows the plain choice of file; Read() must then make the
    // same one.
    EXPECT_EQ(TextTranslation::ReadUncached(1), c.expected);
    EXPECT_EQ(TextTranslation::Read(1), c.expected);
}

// A stored choice never gives way to the device: with 7 chosen and no French file, a German device
// still gets English, although German.csv is there. The same holds for 99, which is no language at
// all. With 0 the device's name is used, but only if it consists of letters, and Ukrainian is
// mapped to the game's spelling.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"ChosenLanguage", 8, "English", {"German", "French", "English"}, "German"},
        ChoiceCase{"ChoiceBeatsTheDevice", 7, "German", {"German", "French", "English"}, "French"},
        ChoiceCase{"DeviceLanguageWhenNoneChosen", 0, "German", {"German", "English"}, "German"},
        ChoiceCase{"MissingChosenFileFallsBackToEnglish", 7, "German", {"German", "English"}, "English"},
        ChoiceCase{"GameSpelling", 16, "English", {"Ukranian", "English"}, "Ukranian"},
        ChoiceCase{"DeviceFileOfAnUnsupportedName", 0, "Greek", {"Greek", "English"}, "Greek"},
        ChoiceCase{"UnsupportedNameWithoutItsFile", 0, "Greek", {"Ukranian", "English"}, "English"},
        ChoiceCase{"DeviceSpellingOfTheGamesLanguage", 0, "Ukrainian", {"Ukranian", "English"}, "Ukranian"},
        ChoiceCase{"UnknownStoredValue", 99, "German", {"99", "German", "English"}, "English"},
        // A device name is never a path: these files exist but must not be read.
        ChoiceCase{"ParentFolder", 0, "../Outside", {"../Outside", "English"}, "English"},
        ChoiceCase{"SubFolder", 0, "sub/German", {"sub/German", "English"}, "English"},
        ChoiceCase{"AbsolutePath", 0, "/tmp/German", {"English"}, "English"},
        ChoiceCase{"DotInName", 0, "German.old", {"German.old", "English"}, "English"},
        ChoiceCase{"EmptyName", 0, "", {"", "English"}, "English"},
        ChoiceCase{"Space", 0, "Ger man", {"Ger man", "English"}, "English"},
        ChoiceCase{"Digit", 0, "German2", {"German2", "English"}, "English"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(TextTranslationTest, AnUnreadableFileGivesEmptyTextsAndOneErrorUntilItReadsAgain) {
    const std::string error = "language file " + LanguagesFolder() + "/English.csv cannot be read";
    // A screen asks for many texts, so the failure must be logged once and not for every text.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextTranslation::ReadUncached(1), "");
    EXPECT_EQ(engine::Log::Count(error), 1);

    WriteLanguage("English", OneText("Hello"));
    // A successful read ends the failure, which is why the removal below is logged as a second
    // one.
    EXPECT_EQ(TextTranslation::ReadUncached(1), "Hello");
    fs::remove(LanguagesFolder() + "/English.csv");
    EXPECT_EQ(TextTranslation::Read(1), "");
    EXPECT_EQ(engine::Log::Count(error), 2);
}

// A damaged file with one huge line used to overflow the stack at the first text.
TEST_F(TextTranslationTest, AFileWithAHugeLineIsRefusedOnceAndGivesEmptyTexts) {
    // The second text is on a short line of its own and still comes back empty: one line over the
    // bound refuses the whole file. The reported 200002 bytes are "1," and the 200000 letters.
    WriteLanguage("English", "ID,Text\n1," + std::string(200000, 'x') + "\n2,Hello\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TextTranslation::ReadUncached(2), "");
        EXPECT_EQ(TextTranslation::Read(2), "");
    }
    // Six reads through both functions leave one line in the log, so they share the memory of what
    // was reported.
    EXPECT_EQ(engine::Log::Count("language file " + LanguagesFolder() +
                                 "/English.csv is refused: a line holds 200002 bytes, more than 16384"),
              1);
    WriteLanguage("English", OneText("Hello"));
    EXPECT_EQ(TextTranslation::Read(1), "Hello");
}

TEST_F(TextTranslationTest, AChosenLanguageWithoutItsFileSaysOnceThatEnglishIsShown) {
    WriteLanguage("English", OneText("Hello"));
    // Value 8 is German, a language the game supports, so its missing file is worth a warning.
    Data().selectLanguage = 8;
    const std::string warning =
        "language file " + LanguagesFolder() + "/German.csv is missing; the texts are shown in English";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextTranslation::Read(1), "Hello");
    EXPECT_EQ(engine::Log::Count(warning), 1);

    // With no choice stored the device decides. Greek and the unknown device also end in English,
    // but without a warning, because the game has no texts for them that could be missing.
    Data().selectLanguage = 0;
    for (const char* device : {"English", "Greek", DeviceLanguage::kUnknown}) {
        DeviceLanguage::Set(device);
        EXPECT_EQ(TextTranslation::Read(1), "Hello");
    }
    int warnings = 0;
    for (const auto& line : engine::Log::Lines())
        warnings += line.text.find("is missing") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "English has its file, and the game ships no Greek texts";
}

TEST_F(TextTranslationTest, AFileSavedWithAByteOrderMarkKeepsItsFirstColumnName) {
    // The mark sits directly before the name Text. If it were kept, the header would not match and
    // the text would be empty. In the literal, the hex escape ends at the T; a column name
    // starting with a letter from A to F would be swallowed by it.
    WriteLanguage("English", "\xEF\xBB\xBFText,ID\nHello,1\n");
    EXPECT_EQ(TextTranslation::Read(1), "Hello");
}

TEST_F(TextTranslationTest, TheGameFilesKeepAQuotedCommaInOneText) {
    CopyPackagedLanguages();
    EXPECT_EQ(TextTranslation::Read(17), "No, thanks");
    // Only the device changes between the two reads, so the kept English texts must not answer for
    // German.
    DeviceLanguage::Set("German");
    EXPECT_EQ(TextTranslation::Read(17), "Nein, danke");
}

TEST_F(TextTranslationTest, TheCacheGivesTheSameTextsAsReadingTheFile) {
    CopyPackagedLanguages();
    // Covers the awkward lines: one that is skipped, one without a text field and a quoted number.
    // Texts 2 and above cannot be reached, and both readers have to agree on that too.
    WriteLanguage("Sparse", "ID,Text\n1,One\n,skipped\n3,Three\n4\n5,\"5\"\n");
    // The file is read only in the round with language 0, where the device's name decides.
    DeviceLanguage::Set("Sparse");
    for (int language = 0; language < kLanguageTypeCount; ++language) {
        Data().selectLanguage = language;
        // Starts at -1 to include the numbers below the first text, which must be empty in both
        // readers.
        for (int value = -1; value <= 64; ++value)
            ASSERT_EQ(TextTranslation::Read(value), TextTranslation::ReadUncached(value))
                << language << " " << value;
    }
}

TEST_F(TextTranslationTest, TheCacheSeesAFileChangedOnDiskEvenWithTheSameSizeAndTime) {
    WriteLanguage("English", OneText("Aaa"));
    EXPECT_EQ(TextTranslation::Read(1), "Aaa");
    std::string path = LanguagesFolder() + "/English.csv";
    // Taken before the rewrite and put back after it. As "Aaa" and "Bbb" are equally long, neither
    // the size nor the write time shows the change.
    auto written = fs::last_write_time(path);
    WriteLanguage("English", OneText("Bbb"));
    fs::last_write_time(path, written);
    EXPECT_EQ(TextTranslation::Read(1), "Bbb");
}

// Texts are kept between calls; every way a file can change under them must be seen at the next.
TEST_F(TextTranslationTest, TheKeptTextsFollowEveryWayTheFolderChanges) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything; the
        // folder comes in as the argument.
        void (*change)(const std::string& folder);
        const char* expected;
    };
    // Each change reaches the texts in its own way: new content in place, another file under the
    // same name, a better match than the English fallback, a new folder, or no file at all.
    const Case cases[] = {
        {"rewritten",
         [](const std::string& f) { testing_support::WriteFile(f + "/English.csv", OneText("New")); }, "New"},
        {"replaced by a rename",
         [](const std::string& f) {
             testing_support::WriteFile(f + "/next.tmp", OneText("Renamed"));
             fs::rename(f + "/next.tmp", f + "/English.csv");
         },
         "Renamed"},
        {"own language file appears",
         [](const std::string& f) { testing_support::WriteFile(f + "/German.csv", OneText("Neu")); }, "Neu"},
        {"folder made again",
         [](const std::string& f) {
             fs::remove_all(f);
             fs::create_directories(f);
             testing_support::WriteFile(f + "/English.csv", OneText("Again"));
         },
         "Again"},
        {"removed", [](const std::string& f) { fs::remove(f + "/English.csv"); }, ""},
    };
    DeviceLanguage::Set("German");
    for (const Case& c : cases) {
        // Clears what the previous case left. A remaining German.csv would win over the English
        // file on this German device.
        fs::remove_all(LanguagesFolder());
        WriteLanguage("English", OneText("Old"));
        // The first read loads the texts and the second can use the kept ones, so the change below
        // meets texts that are already in memory.
        for (int i = 0; i < 2; ++i) ASSERT_EQ(TextTranslation::Read(1), "Old") << c.name;
        c.change(LanguagesFolder());
        EXPECT_EQ(TextTranslation::Read(1), c.expected) << c.name;
    }
}

TEST_F(TextTranslationTest, FirstStartCopiesEveryPackagedLanguageFile) {
    TextTranslation::WriteAllLanguages();
    std::set<std::string> packaged;
    for (const auto& entry : fs::directory_iterator(localisation_testing::PackagedLanguages()))
        if (entry.path().extension() == ".csv") packaged.insert(entry.path().filename().string());
    EXPECT_EQ(CopiedFiles(), packaged);
    // Compares the contents too, since matching names alone would not reveal a cut or altered
    // copy.
    for (const std::string& name : packaged)
        EXPECT_EQ(testing_support::ReadFile(LanguagesFolder() + "/" + name),
                  testing_support::ReadFile(localisation_testing::PackagedLanguages() + "/" + name))
            << name;
}

TEST_F(TextTranslationTest, CopiesCsvFilesOfTheLanguagesFolderAndItsSubfoldersByFileName) {
    // Each entry tests one rule: the file in the subfolder arrives as plain German.csv, while the
    // empty file, the one that is not .csv and the one outside Languages are left out.
    engine::Services::SetPackedFiles(
        std::make_shared<engine::MemoryPackedFiles>(std::map<std::string, std::string>{
            {"Languages/English.csv", OneText("Hello")},
            {"Languages/extra/German.csv", OneText("Hallo")},
            {"Languages/Thai.csv", OneText("สวัสดี")},
            {"Languages/Empty.csv", ""},
            {"Languages/README.md", "numbers"},
            {"Other/French.csv", OneText("Salut")},
        }));
    TextTranslation::WriteAllLanguages();
    EXPECT_EQ(CopiedFiles(), (std::set<std::string>{"English.csv", "German.csv", "Thai.csv"}));
    EXPECT_EQ(testing_support::ReadFile(LanguagesFolder() + "/German.csv"), OneText("Hallo"));
}

TEST_F(TextTranslationTest, CopiesOnlyWhileTheEnglishFileIsMissing) {
    auto packed = std::make_shared<engine::MemoryPackedFiles>(std::map<std::string, std::string>{
        {"Languages/English.csv", OneText("Hello")}, {"Languages/German.csv", OneText("Hallo")}});
    engine::Services::SetPackedFiles(packed);
    TextTranslation::WriteAllLanguages();

    packed->Add("Languages/German.csv", OneText("Guten Tag"));
    // English.csv exists by now, so this call copies nothing and the older German text stays.
    TextTranslation::WriteAllLanguages();
    EXPECT_EQ(testing_support::ReadFile(LanguagesFolder() + "/German.csv"), OneText("Hallo"));

    // Without the English file the copy runs again in full and also overwrites the German file
    // that is already there.
    fs::remove(LanguagesFolder() + "/English.csv");
    TextTranslation::WriteAllLanguages();
    EXPECT_EQ(testing_support::ReadFile(LanguagesFolder() + "/German.csv"), OneText("Guten Tag"));
}

// Records, for each file read from the package, whether the copy had already written English.csv.
class WatchingPackedFiles : public engine::MemoryPackedFiles {
  public:
    using MemoryPackedFiles::MemoryPackedFiles;
    std::optional<std::string> ReadText(std::string_view path) override {
        // Noted before the text is handed out, so the entry shows the folder as it was before this
        // file could be written.
        englishPresent[std::string(path)] = fs::exists(englishCopy);
        return MemoryPackedFiles::ReadText(path);
    }
    // Set by the test before the copy starts; with an empty path, exists() would be false for
    // every read and prove nothing.
    std::string englishCopy;
    std::map<std::string, bool> englishPresent;
};

// The three names are chosen so that English sorts between the others. A copy in name order would
// already have written it when Vietnamese is read, and that entry would be true. English itself is
// false because a file is read before it is written. An interrupted copy therefore leaves no
// English.csv, and the next start copies again.
TEST_F(TextTranslationTest, TheEnglishFileIsCopiedLastSoAnInterruptedCopyIsRedone) {
    auto packed = std::make_shared<WatchingPackedFiles>(
        std::map<std::string, std::string>{{"Languages/Arabic.csv", OneText("a")},
                                           {"Languages/English.csv", OneText("e")},
                                           {"Languages/Vietnamese.csv", OneText("v")}});
    packed->englishCopy = LanguagesFolder() + "/English.csv";
    engine::Services::SetPackedFiles(packed);
    TextTranslation::WriteAllLanguages();
    EXPECT_EQ(packed->englishPresent, (std::map<std::string, bool>{{"Languages/Arabic.csv", false},
                                                                   {"Languages/English.csv", false},
                                                                   {"Languages/Vietnamese.csv", false}}));
    EXPECT_TRUE(fs::exists(packed->englishCopy));
}

TEST_F(TextTranslationTest, AFileThatCannotBeWrittenIsReportedAndTheOthersArrive) {
    // A folder with the file's name makes the write fail.
    fs::create_directories(LanguagesFolder() + "/German.csv");  // a folder in the way
    engine::Services::SetPackedFiles(std::make_shared<engine::MemoryPackedFiles>(
        std::map<std::string, std::string>{{"Languages/English.csv", OneText("Hello")},
                                           {"Languages/German.csv", OneText("Hallo")},
                                           {"Languages/Thai.csv", OneText("สวัสดี")}}));
    TextTranslation::WriteAllLanguages();
    EXPECT_TRUE(engine::Log::Contains("language files: cannot write " + LanguagesFolder() + "/German.csv"));
    // German.csv in this list is the folder made above, since CopiedFiles() does not tell files
    // from folders.
    EXPECT_EQ(CopiedFiles(), (std::set<std::string>{"English.csv", "German.csv", "Thai.csv"}));
    EXPECT_EQ(TextTranslation::Read(1), "Hello");
}

}  // namespace
