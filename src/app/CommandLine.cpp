#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

namespace {

std::string FirstLine(const std::string& text) {
    auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// Whole text as a count: digits only, and within 64 bits.
std::optional<int64_t> Count(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Whole text as a finite number of seconds within [lowest, highest].
std::optional<double> Seconds(const std::string& text, double lowest, double highest) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// The number options, checked by hand: "nan", "inf" and counts past 64 bits would otherwise slip
// through as a run without limit. Empty when every one is sound, else the one line to print.
std::string CheckNumbers(const std::string& frames, const std::string& seconds, const std::string& dt,
                         LaunchOptions& o) {
    if (!frames.empty()) {
        if (std::optional<int64_t> n = Count(frames))
            o.frames = *n;
        else
            return "--frames: " + frames + " is not a whole number of frames from 0 to 9223372036854775807";
    }
    if (!seconds.empty()) {
        constexpr double kCentury = 100.0 * 365 * 24 * 3600;
        if (std::optional<double> s = Seconds(seconds, 0, kCentury))
            o.seconds = *s;
        else
            return "--seconds: " + seconds + " is not a number of seconds from 0 to 3153600000";
    }
    if (!dt.empty()) {
        if (std::optional<double> s = Seconds(dt, 0.0001, 1.0))
            o.frameTime = float(*s);
        else
            return "--dt: " + dt + " is not a frame time in seconds from 0.0001 to 1";
    }
    return {};
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
    ParseResult result;
    LaunchOptions& o = result.options;
    CLI::App app{"Scrapyard: buy wrecks, restore them, sell them.", "scrapyard"};
    app.set_version_flag("--version", "scrapyard 0.1.0");
    std::string frames, seconds, dt;

    app.add_flag("--headless", o.headless, "no window, no audio device");
    app.add_option("--frames", frames, "stop after N frames");
    app.add_option("--seconds", seconds, "stop after S seconds of unscaled time");
    app.add_option("--dt", dt, "fixed frame time in seconds, 0.0001 to 1 (headless default 1/60)");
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
    app.add_flag("--stats", o.stats,
                 "at the end, one line: frames, game and wall time, frame times, peak memory");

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
    if (std::string fault = CheckNumbers(frames, seconds, dt, o); !fault.empty()) {
        std::fprintf(stderr, "scrapyard: %s (see --help)\n", fault.c_str());
        result.outcome = ParseOutcome::Exit;
        result.exitCode = 2;
    }
    return result;
}
