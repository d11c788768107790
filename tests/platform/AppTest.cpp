/*
 * Runs the built game as a separate process and judges it by its exit code and printed text.
 * RunGame starts the command through a shell pipe, collects the output and returns both, and the
 * tests differ in the options they pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    // Error output is merged into the pipe, so messages written there are captured and counted
    // too.
    std::string command = std::string(SCRAPYARD_EXECUTABLE) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    // pclose waits for the game to finish and returns a wait status, not the exit code. A run
    // ended by a signal has no exit code and is reported as -1.
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Counts newline characters, so a last line without one does not count.
int CountLines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(AppTest, HeadlessRunStopsAfterTheFramesAsked) {
    auto r = RunGame("--headless --frames 10");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The frame count and game time must be the run's own: 90 frames of 1/30 s are 3 game seconds.
TEST(AppTest, StatsLineSumsUpTheRun) {
    auto r = RunGame("--headless --frames 90 --dt 0.0333333 --stats");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::smatch m;
    // The groups are 1 frames, 2 game time, 3 wall time and 4 peak memory; the remaining figures
    // are matched but not captured.
    ASSERT_TRUE(std::regex_search(
        r.output, m,
        std::regex(R"(stats: frames (\d+), game ([\d.]+) s, wall ([\d.]+) s, ratio [\d.]+x, )"
                   R"(frame median [\d.]+ ms, p99 [\d.]+ ms, main thread median [\d.]+ ms, )"
                   R"(peak memory ([\d.]+) MB)")))
        << r.output;
    EXPECT_EQ(m[1].str(), "90");
    EXPECT_NEAR(std::stod(m[2].str()), 3.0, 0.01);
    EXPECT_GT(std::stod(m[3].str()), 0);
    EXPECT_GT(std::stod(m[4].str()), 1);
    EXPECT_EQ(RunGame("--headless --frames 3").output.find("stats:"), std::string::npos);
}

TEST(AppTest, BadOptionsGiveOneLineAndANonZeroExit) {
    for (const char* args : {"--no-such-flag", "--frames abc", "--dt -1", "--ads sometimes", "--cars 3"}) {
        auto r = RunGame(args);
        EXPECT_NE(r.exitCode, 0) << args;
        EXPECT_EQ(CountLines(r.output), 1) << args << ": " << r.output;
    }
}

}  // namespace
