#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    std::string command = std::string(SCRAPYARD_EXECUTABLE) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

int CountLines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(AppTest, HeadlessRunStopsAfterTheFramesAsked) {
    auto r = RunGame("--headless --frames 10");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(AppTest, BadOptionsGiveOneLineAndANonZeroExit) {
    for (const char* args : {"--no-such-flag", "--frames abc", "--dt -1", "--ads sometimes", "--cars 3"}) {
        auto r = RunGame(args);
        EXPECT_NE(r.exitCode, 0) << args;
        EXPECT_EQ(CountLines(r.output), 1) << args << ": " << r.output;
    }
}

}  // namespace
