#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;

std::string RunGame(const std::string& args, int* exitCode) {
    std::string command = std::string(SCRAPYARD_EXECUTABLE) + " " + args + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    int status = pclose(pipe);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::vector<std::string> ScenesOfTrace(const std::string& path) {
    std::vector<std::string> scenes;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.value("event", "") == "scene") scenes.push_back(json.value("name", ""));
    }
    return scenes;
}

struct RunCase {
    const char* remote;
    const char* lastScene;
    uint64_t money;
};

TEST(HeadlessRunTest, AFreshRunReachesTheFirstSceneItsVariantsChoose) {
    for (RunCase c : {RunCase{"", "Level 1", 0}, {"--remote level_order=2", "Level 1C", 0},
                      {"--remote expertise=1", "LicensePlateTest", 1500}}) {
        TempFolder folder;
        std::string trace = folder.File("trace.jsonl");
        int exitCode = -1;
        RunGame("--headless --seconds 6 --data-dir " + folder.Path() + " --trace " + trace + " " + c.remote, &exitCode);
        ASSERT_EQ(exitCode, 0) << c.remote;
        EXPECT_EQ(ScenesOfTrace(trace), (std::vector<std::string>{"Boot", "zemblo_scene", "Loading", c.lastScene}))
            << c.remote;

        std::string data = RunGame("prefs get data --data-dir " + folder.Path(), &exitCode);
        ASSERT_EQ(exitCode, 0) << c.remote;
        auto record = nlohmann::json::parse(data, nullptr, false);
        ASSERT_TRUE(record.is_object()) << data;
        EXPECT_EQ(record["money"].get<uint64_t>(), c.money) << c.remote;
    }
}

}  // namespace
