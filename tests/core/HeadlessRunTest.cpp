/*
 * Starts the built game executable as a child process and checks what it leaves behind: exit code,
 * standard error, the line-by-line JSON trace and the files in its data folder. A TempFolder
 * passed as --data-dir is the only state one command hands to the next. The usual path is to run
 * the game once, read scene names or log texts out of the trace, then start the executable again
 * with "prefs get data" to see what the first process really stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;

// The command goes through a shell, so a value with spaces needs its own quotes inside args. The
// environment text is glued straight onto the executable path and must end with a space. If the
// pipe cannot be opened, exitCode is not written, which is why callers start it at -1; a child
// ended by a signal also gives -1.
std::string RunGame(const std::string& args, int* exitCode, const std::string& environment = "") {
    std::string command = environment + std::string(SCRAPYARD_EXECUTABLE) + " " + args + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    // fgets stops at a newline or after 4095 characters, so a longer line arrives in pieces that
    // the += joins again.
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = pclose(pipe);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// Keeps trace order and repeats, so comparing the whole vector also catches a scene that was
// loaded twice or in the wrong place.
std::vector<std::string> ScenesOfTrace(const std::string& path) {
    std::vector<std::string> scenes;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that does not parse gives a discarded value;
        // is_object() is false for it and the line is skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.value("event", "") == "scene") scenes.push_back(json.value("name", ""));
    }
    return scenes;
}

// One set of start options with the scene the run must end in and the money its stored record must
// hold; an empty remote runs with no override.
struct RunCase {
    const char* remote;
    const char* lastScene;
    uint64_t money;
};

// Numbers that used to slip through as a run without limit, or be ignored without a word: each is
// refused with one line naming the option, before anything starts.
TEST(HeadlessRunTest, BadNumbersOnTheCommandLineAreRefusedWithOneLine) {
    TempFolder folder;
    struct BadNumber {
        const char* args;
        const char* option;
    };
    // Only the first element spells out its type; that fixes the element type of the list, and the
    // bare braces after it convert to it.
    for (BadNumber c : {BadNumber{"--seconds nan", "--seconds: nan"},
                        {"--seconds inf", "--seconds: inf"},
                        {"--seconds -1", "--seconds: -1"},
                        {"--dt nan", "--dt: nan"},
                        {"--dt 0", "--dt: 0"},
                        {"--frames 99999999999999999999", "--frames: 99999999999999999999"},
                        {"--frames 1.5", "--frames: 1.5"}}) {
        // The order of the redirections matters: standard error is first pointed at the pipe, then
        // standard output alone is thrown away. Swapped, both would go to /dev/null. RunGame drops
        // standard error, so it cannot serve here.
        std::string command = std::string(SCRAPYARD_EXECUTABLE) + " --headless " + c.args + " --data-dir " +
                              folder.Path() + " 2>&1 >/dev/null";
        std::string errors;
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) errors += buffer.data();
        int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << c.args;
        // Counting newlines proves there is exactly one finished line; the next check proves how
        // it begins, for example "scrapyard: --dt: 0".
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.args << ": " << errors;
        EXPECT_TRUE(errors.starts_with(std::string("scrapyard: ") + c.option)) << errors;
    }
}

TEST(HeadlessRunTest, AFreshRunReachesTheFirstSceneItsVariantsChoose) {
    for (RunCase c : {RunCase{"", "Level 1", 0},
                      {"--remote level_order=2", "Level 1C", 0},
                      {"--remote expertise=1", "LicensePlateTest", 1500}}) {
        TempFolder folder;
        std::string trace = folder.File("trace.jsonl");
        int exitCode = -1;
        // Six seconds outlast the 4.5 s of start-up, so the last of the four scenes has been
        // reached when the run ends.
        RunGame("--headless --seconds 6 --data-dir " + folder.Path() + " --trace " + trace + " " + c.remote,
                &exitCode);
        ASSERT_EQ(exitCode, 0) << c.remote;
        EXPECT_EQ(ScenesOfTrace(trace),
                  (std::vector<std::string>{"Boot", "zemblo_scene", "Loading", c.lastScene}))
            << c.remote;

        // A second process reads the record from the same folder, so the value must have reached
        // the disk and not just the first process's memory.
        std::string data = RunGame("prefs get data --data-dir " + folder.Path(), &exitCode);
        ASSERT_EQ(exitCode, 0) << c.remote;
        auto record = nlohmann::json::parse(data, nullptr, false);
        ASSERT_TRUE(record.is_object()) << data;
        // If the key is absent, operator[] adds a null and get throws, which fails the test rather
        // than reading as 0.
        EXPECT_EQ(record["money"].get<uint64_t>(), c.money) << c.remote;
    }
}

// Works as ScenesOfTrace does, but gathers the text of the "log" events.
std::vector<std::string> LogLinesOfTrace(const std::string& path) {
    std::vector<std::string> texts;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.value("event", "") == "log") texts.push_back(json.value("text", ""));
    }
    return texts;
}

// A --language value and the number the stored record must then hold, where 0 means that no
// language was chosen.
struct LanguageRunCase {
    const char* language;
    int selectLanguage;
};

// Not only the start-up scene: any first scene finds the language files copied, and the device
// language given on the command line is the one the level's chooser stores.
// A picture of frame N shows the game N/60 s in, however fast the machine draws: 300 frames are
// past the 4.5 s of start-up.
TEST(HeadlessRunTest, AScreenshotFrameIsTheSameMomentOnEveryMachine) {
    TempFolder folder;
    std::string trace = folder.File("trace.jsonl");
    int exitCode = -1;
    // This run is not headless, so it needs a video driver; SDL's offscreen one lets it draw
    // without a display.
    RunGame("--data-dir " + folder.Path() + " --trace " + trace + " --screenshot " + folder.File("shot.png") +
                " --at-frame 300",
            &exitCode, "SDL_VIDEODRIVER=offscreen ");
    ASSERT_EQ(exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.File("shot.png")));
    EXPECT_EQ(ScenesOfTrace(trace), (std::vector<std::string>{"Boot", "zemblo_scene", "Loading", "Level 1"}));
}

TEST(HeadlessRunTest, ALevelOpenedDirectlyHasItsLanguageFilesAndTheGivenDeviceLanguage) {
    // The last case is a path rather than a language name and must end as no choice at all.
    for (LanguageRunCase c : {LanguageRunCase{"German", 8}, {"Thai", 14}, {"../German", 0}}) {
        TempFolder folder;
        std::string trace = folder.File("trace.jsonl");
        int exitCode = -1;
        RunGame("--headless --frames 5 --scene \"Level 1\" --language " + std::string(c.language) +
                    " --data-dir " + folder.Path() + " --trace " + trace,
                &exitCode);
        ASSERT_EQ(exitCode, 0) << c.language;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("Languages/English.csv"))) << c.language;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("Languages/Thai.csv"))) << c.language;
        for (const std::string& line : LogLinesOfTrace(trace))
            EXPECT_EQ(line.find("cannot be read"), std::string::npos) << c.language << ": " << line;

        std::string data = RunGame("prefs get data --data-dir " + folder.Path(), &exitCode);
        auto record = nlohmann::json::parse(data, nullptr, false);  // nothing saved: no choice made
        // An absent record counts as 0, which only the "../German" case expects. A record without
        // the member gives -1, which matches no case.
        EXPECT_EQ(record.is_object() ? record.value("selectLanguage", -1) : 0, c.selectLanguage)
            << c.language << ": " << data;
    }
}

// A direct start skips the scene that loads the record: the level must still play on the
// player's own record, and what it saves must not put the first-run values over it.
TEST(HeadlessRunTest, ALevelOpenedDirectlyKeepsTheStoredRecord) {
    TempFolder folder;
    int exitCode = -1;
    // The first run makes a complete record in the game's own form, so that only the money has to
    // be changed below.
    RunGame("--headless --seconds 6 --data-dir " + folder.Path(), &exitCode);
    ASSERT_EQ(exitCode, 0);
    auto record = nlohmann::json::parse(RunGame("prefs get data --data-dir " + folder.Path(), &exitCode),
                                        nullptr, false);
    ASSERT_TRUE(record.is_object());
    // An amount that no first run gives, so finding it afterwards shows the stored record was
    // used.
    record["money"] = 98765;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the shell reads it.
    std::ofstream(folder.File("record.json")) << record.dump();
    // Inside double quotes the shell passes the output of cat as one argument and does not
    // interpret the quotes of the JSON again.
    RunGame(
        "prefs set --string data \"$(cat " + folder.File("record.json") + ")\" --data-dir " + folder.Path(),
        &exitCode);
    ASSERT_EQ(exitCode, 0);

    RunGame("--headless --frames 5 --scene \"Level 1\" --language German --data-dir " + folder.Path(),
            &exitCode);
    ASSERT_EQ(exitCode, 0);
    auto after = nlohmann::json::parse(RunGame("prefs get data --data-dir " + folder.Path(), &exitCode),
                                       nullptr, false);
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["money"].get<uint64_t>(), 98765u);
    EXPECT_EQ(after.value("selectLanguage", -1), 8);  // and the level's own save still happened
}

}  // namespace
