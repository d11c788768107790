#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything the command line can set for one run.
struct LaunchOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::optional<float> frameTime;
    std::string dataDir;
    std::vector<std::string> remote;
    std::string remoteFile;
    std::string ads = "finished";
    std::string interstitials = "ready";
    std::string language;
    uint64_t seed = 0;
    bool autoplay = false;
    int cars = 0;
    std::string telemetryFile;
    std::string traceFile;
    std::string screenshotFile;
    int64_t screenshotFrame = -1;
    std::string scene;
    bool developer = false;
    // --window WIDTHxHEIGHT: this run's window size, over the remembered one.
    int windowWidth = 0;
    int windowHeight = 0;
    bool stats = false;
};

enum class ParseOutcome { Run, Exit };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    int exitCode = 0;
    LaunchOptions options;
};
