/*
 * Turns the argument words into LaunchOptions and tells the caller whether to run or exit. CLI11
 * writes most values straight into the options, while frames, seconds, frame time and window size
 * arrive as text and are checked by hand once parsing has succeeded. The first fault found ends
 * the work with one line on stderr and exit code 2; help and version exit with 0.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "platform/window/WindowPlacement.h"

namespace {

std::string FirstLine(const std::string& text) {
    // A parser message can span several lines; cutting at the first break keeps the report to one.
    auto end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

// Whole text as a count: digits only, and within 64 bits.
std::optional<int64_t> Count(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 and only the end
    // check refuses it. Empty text and a leading plus come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Whole text as a finite number of seconds within [lowest, highest].
std::optional<double> Seconds(const std::string& text, double lowest, double highest) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "nan" and "inf" as valid doubles. NaN would also pass the range test below,
    // because both of its comparisons come out false.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// The number options, checked by hand: "nan", "inf" and counts past 64 bits would otherwise slip
// through as a run without limit. Empty when every one is sound, else the one line to print.
std::string CheckNumbers(const std::string& frames, const std::string& seconds, const std::string& dt,
                         LaunchOptions& o) {
    // Empty text means the option was not given: the field stays unset and GameApp applies no
    // frame limit.
    if (!frames.empty()) {
        if (std::optional<int64_t> n = Count(frames))
            o.frames = *n;
        else
            return "--frames: " + frames + " is not a whole number of frames from 0 to 9223372036854775807";
    }
    if (!seconds.empty()) {
        // 100 * 365 * 24 * 3600 is 3153600000, the limit spelled out in the message below, so the
        // two change together.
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

// "1280x720" within the sizes a window can have.
std::string CheckWindowSize(const std::string& text, LaunchOptions& o) {
    if (text.empty()) return {};
    std::string fault = "--window: " + text + " is not a size like 1280x720 (from " +
                        std::to_string(engine::WindowPlacement::kMinWidth) + "x" +
                        std::to_string(engine::WindowPlacement::kMinHeight) + " to " +
                        std::to_string(engine::WindowPlacement::kMaxSide) + " a side)";
    // For "1280x720" the cross is at 4, giving "1280" and "720". In "1280x720x2" the second part
    // is "720x2", which Count refuses.
    auto cross = text.find('x');
    if (cross == std::string::npos) return fault;
    std::optional<int64_t> w = Count(text.substr(0, cross));
    std::optional<int64_t> h = Count(text.substr(cross + 1));
    // Both counts must exist before they are dereferenced, and the bounds are tested on 64-bit
    // values before the casts to int, so a huge number is refused instead of being cut down to a
    // small one.
    if (!w || !h || *w < engine::WindowPlacement::kMinWidth || *h < engine::WindowPlacement::kMinHeight ||
        *w > engine::WindowPlacement::kMaxSide || *h > engine::WindowPlacement::kMaxSide)
        return fault;
    // Both sides are written together or not at all; WindowFrontEnd tests only the width to see
    // whether a size was given.
    o.windowWidth = int(*w);
    o.windowHeight = int(*h);
    return {};
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
    ParseResult result;
    LaunchOptions& o = result.options;
    CLI::App app{"Scrapyard: buy wrecks, restore them, sell them.", "scrapyard"};
    app.set_version_flag("--version", "scrapyard " SCRAPYARD_VERSION);
    std::string frames, seconds, dt, window;

    // The parser holds references to these variables and fills them during parse, so they have to
    // stay alive until then.
    app.add_flag("--headless", o.headless, "no window, no audio device");
    app.add_option("--frames", frames, "stop after N frames")->type_name("N");
    app.add_option("--seconds", seconds, "stop after S seconds of unscaled time")->type_name("S");
    app.add_option("--dt", dt, "fixed frame time in seconds, 0.0001 to 1 (headless default 1/60)")
        ->type_name("S");
    app.add_option("--data-dir", o.dataDir, "stored preferences and the writable data folder")
        ->type_name("DIR");
    app.add_option("--remote", o.remote, "a remote-configuration value KEY=INT (repeatable)")
        ->type_name("KEY=INT");
    app.add_option("--remote-file", o.remoteFile, "remote values from a JSON object")->type_name("FILE");
    app.add_option("--ads", o.ads,
                   "result of every rewarded video (in a window: finished pays when its card ran to its end, "
                   "skipped can only be closed)")
        ->type_name("RESULT")
        ->check(CLI::IsMember({"finished", "skipped", "failed", "none"}));
    app.add_option("--interstitials", o.interstitials,
                   "whether an interstitial is ready (in a window: whether its card is shown)")
        ->type_name("READY")
        ->check(CLI::IsMember({"ready", "none"}));
    app.add_option("--language", o.language, "the device language")->type_name("NAME");
    app.add_option("--seed", o.seed, "seeds every random draw")->type_name("N");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "a bot plays");
    // Zero is refused here, which leaves cars at 0 free to mean "not given" in GameApp. Using the
    // option without --autoplay is a parse error.
    app.add_option("--cars", o.cars, "with --autoplay: stop after N cars sold")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs(autoplay);
    app.add_option("--telemetry", o.telemetryFile, "every analytics record, one JSON object a line")
        ->type_name("FILE");
    app.add_option("--trace", o.traceFile, "scene loads, ad requests and results, log lines")
        ->type_name("FILE");
    auto* shot = app.add_option("--screenshot", o.screenshotFile, "a PNG of the screen")->type_name("FILE");
    // Negative frames are refused, so the default of -1 still tells WindowFrontEnd that no frame
    // was named.
    app.add_option("--at-frame", o.screenshotFrame, "with --screenshot: the frame to capture")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber)
        ->needs(shot);
    app.add_option("--scene", o.scene, "open this scene first (developer use)")->type_name("NAME");
    app.add_flag("--developer", o.developer, "show the developer tools");
    app.add_option("--window", window, "open the window at WIDTHxHEIGHT (F11 or Alt+Enter: full screen)")
        ->type_name("WIDTHxHEIGHT");
    app.add_flag("--stats", o.stats,
                 "at the end, one line: frames, game and wall time, frame times, peak memory");

    app.footer(
        "\nscrapyard prefs dump|get KEY|set KEY VALUE|delete KEY|clear [--data-dir DIR]\n"
        "  inspect or change the stored preferences");
    // CLI11 takes a vector of arguments from its back, so the words go in last first; in their
    // normal order they would be read backwards.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // The help and version exceptions derive from ParseError, so their handlers must stand
        // before the general one, or asking for help would be reported as an error with exit code
        // 2.
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        result.outcome = ParseOutcome::Exit;
        return result;
    } catch (const CLI::CallForVersion& e) {
        std::cout << "scrapyard " SCRAPYARD_VERSION "\n";
        result.outcome = ParseOutcome::Exit;
        return result;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "scrapyard: %s (see --help)\n", FirstLine(e.what()).c_str());
        result.outcome = ParseOutcome::Exit;
        result.exitCode = 2;
        return result;
    }
    // These texts are filled only by a successful parse. The window size is looked at only when
    // the numbers are sound, so at most one fault is printed.
    std::string fault = CheckNumbers(frames, seconds, dt, o);
    if (fault.empty()) fault = CheckWindowSize(window, o);
    if (!fault.empty()) {
        std::fprintf(stderr, "scrapyard: %s (see --help)\n", fault.c_str());
        result.outcome = ParseOutcome::Exit;
        // The options may be partly filled by now, so the caller has to look at the outcome before
        // using them.
        result.exitCode = 2;
    }
    return result;
}
