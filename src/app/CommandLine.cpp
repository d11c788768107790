#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

namespace {

std::string FirstLine(const std::string& text) {
    auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
    ParseResult result;
    LaunchOptions& o = result.options;
    CLI::App app{"Scrapyard: buy wrecks, restore them, sell them.", "scrapyard"};
    app.set_version_flag("--version", "scrapyard 0.1.0");
    int64_t frames = -1;
    double seconds = -1;
    float dt = -1;

    app.add_flag("--headless", o.headless, "no window, no audio device");
    app.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", seconds, "stop after S seconds of unscaled time")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--dt", dt, "fixed frame time in seconds (headless default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    app.add_option("--data-dir", o.dataDir, "stored preferences and the writable data folder");
    app.add_option("--remote", o.remote, "a remote-configuration value KEY=INT (repeatable)");
    app.add_option("--remote-file", o.remoteFile, "remote values from a JSON object");
    app.add_option("--ads", o.ads, "result of every rewarded video")
        ->check(CLI::IsMember({"finished", "skipped", "failed", "none"}));
    app.add_option("--interstitials", o.interstitials, "whether an interstitial is ready")
        ->check(CLI::IsMember({"ready", "none"}));
    app.add_option("--language", o.language, "the device language");
    app.add_option("--seed", o.seed, "seeds every random draw");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "a bot plays");
    app.add_option("--cars", o.cars, "with --autoplay: stop after N cars sold")
        ->check(CLI::PositiveNumber)
        ->needs(autoplay);
    app.add_option("--telemetry", o.telemetryFile, "every analytics record, one JSON object a line");
    app.add_option("--trace", o.traceFile, "scene loads, ad requests and results, log lines");
    auto* shot = app.add_option("--screenshot", o.screenshotFile, "a PNG of the screen");
    app.add_option("--at-frame", o.screenshotFrame, "with --screenshot: the frame to capture")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot);
    app.add_option("--scene", o.scene, "open this scene first (developer use)");
    app.add_flag("--developer", o.developer, "show the developer tools");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        result.outcome = ParseOutcome::Exit;
        return result;
    } catch (const CLI::CallForVersion& e) {
        std::cout << "scrapyard 0.1.0\n";
        result.outcome = ParseOutcome::Exit;
        return result;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "scrapyard: %s (see --help)\n", FirstLine(e.what()).c_str());
        result.outcome = ParseOutcome::Exit;
        result.exitCode = 2;
        return result;
    }
    if (frames >= 0) o.frames = frames;
    if (seconds >= 0) o.seconds = seconds;
    if (dt > 0) o.frameTime = dt;
    return result;
}
