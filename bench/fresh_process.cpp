// The game as players and test scripts start it: a fresh process on a fresh data folder, headless
// with the bot playing, read back from its --stats line. Each row is one figure the game is held
// to: game seconds per wall second, peak memory, frame times.
// With SDL_VIDEODRIVER set (offscreen, or a display), the window rows run too.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Stats {
    double frames = 0, gameSeconds = 0, wallSeconds = 0, medianMs = 0, p99Ms = 0, mainMs = 0, peakMb = 0;
};

// Runs the game with args on a data folder of its own; false (and why) when it fails.
bool RunGame(const std::string& args, Stats& stats, std::string& why) {
    std::string pattern = (fs::temp_directory_path() / "scrapyard-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        why = "no temporary folder";
        return false;
    }
    const std::string command =
        std::string(SCRAPYARD_EXECUTABLE) + " " + args + " --stats --data-dir " + pattern + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 512> line{};
        while (fgets(line.data(), line.size(), pipe)) output += line.data();
        const int status = pclose(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            why = "exit " + std::to_string(WEXITSTATUS(status));
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    std::smatch m;
    const std::regex line(
        R"(stats: frames (\d+), game ([\d.]+) s, wall ([\d.]+) s, ratio [\d.]+x, frame median )"
        R"(([\d.]+) ms, p99 ([\d.]+) ms, main thread median ([\d.]+) ms, peak memory ([\d.]+) MB)");
    if (!std::regex_search(output, m, line)) {
        if (why.empty()) why = "no stats line";
        return false;
    }
    stats = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
             std::stod(m[5]), std::stod(m[6]), std::stod(m[7])};
    return why.empty();
}

void Report(benchmark::State& state, const Stats& s) {
    state.counters["game_s_per_wall_s"] = s.wallSeconds > 0 ? s.gameSeconds / s.wallSeconds : 0;
    state.counters["peak_MB"] = s.peakMb;
    state.counters["frame_median_ms"] = s.medianMs;
    state.counters["frame_p99_ms"] = s.p99Ms;
    state.counters["main_thread_median_ms"] = s.mainMs;
}

void Run(benchmark::State& state, const std::string& args) {
    Stats stats;
    for (auto _ : state) {
        std::string why;
        if (!RunGame(args, stats, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        state.SetIterationTime(stats.wallSeconds);
    }
    Report(state, stats);
}

bool HasWindow() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    return (driver && *driver) || (display && *display);
}

// Ten cars bought, restored and sold.
void BM_HeadlessTenCars(benchmark::State& state) {
    Run(state, "--headless --autoplay --cars 10 --seed 9");
}
BENCHMARK(BM_HeadlessTenCars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A window's rows need a display; without one they say how to get one instead of failing.
void RunInWindow(benchmark::State& state, const std::string& arguments) {
    if (!HasWindow()) {
        state.SkipWithError("no display: set SDL_VIDEODRIVER=offscreen");
        return;
    }
    Run(state, arguments);
}

// A first start: the start-up scenes, Level 1 and the sale of its car.
void BM_HeadlessFirstCarSold(benchmark::State& state) {
    Run(state, "--headless --autoplay --cars 1 --seed 9");
}
BENCHMARK(BM_HeadlessFirstCarSold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What a start costs before the first scene has anything to show: the services, the checked level
// catalogue and the first frame.
void BM_HeadlessStartUp(benchmark::State& state) {
    Run(state, "--headless --frames 1");
}
BENCHMARK(BM_HeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// Peak memory over twenty cars.
void BM_HeadlessTwentyCars(benchmark::State& state) {
    Run(state, "--headless --autoplay --cars 20 --seed 9");
}
BENCHMARK(BM_HeadlessTwentyCars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Level 1 in a window, the bot playing at the display's pace for 20 seconds: frame times. Run with
// LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 for two cores of software GL.
void BM_WindowLevel1(benchmark::State& state) {
    RunInWindow(state, "--autoplay --cars 1 --seed 9 --scene \"Level 1\" --seconds 20");
}
BENCHMARK(BM_WindowLevel1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A first start in a window, as far as the first car's sale (about 45 s at the display's pace): peak
// memory with the GL driver's copies, the glyph atlases and the baked textures a window draws.
void BM_WindowFirstCarSold(benchmark::State& state) {
    RunInWindow(state, "--autoplay --cars 1 --seed 9");
}
BENCHMARK(BM_WindowFirstCarSold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak memory over ten cars in a window (about twelve minutes at the display's pace): what the caches
// of cars, the GL copies of what they hold and every scene between keep. Run it alone with
// --benchmark_filter=WindowTenCars.
void BM_WindowTenCars(benchmark::State& state) {
    RunInWindow(state, "--autoplay --cars 10 --seed 9");
}
BENCHMARK(BM_WindowTenCars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
