/*
 * Measures how fast the bot plays the game without a window, in game seconds per wall second. Each
 * iteration constructs a HeadlessRun, which resets the process-wide state, installs the engine's
 * systems and the bot, and loads the start scene. PlayUntil then steps frames and splits their
 * wall time between building scenes and playing. Totals sums the runs while they are alive and
 * turns the sums into counters. Prepare runs ahead of the timed loop, so clip synthesis and scene
 * registration stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <string>

#include "ads/ADManager.h"
#include "autoplay/AutoplayBot.h"
#include "content/GameAssets.h"
#include "content/SceneCatalog.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace {

// A run from the very first scene with fresh stored preferences, adverts that end by themselves
// and the bot playing, headless at 60 frames a second, as `scrapyard --headless --autoplay` runs.
class HeadlessRun {
  public:
    explicit HeadlessRun(int cars) {
        engine::Log::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        services_ = engine::Services::InstallRecording();
        services_.ads->autoRewardedResult = engine::RewardedResult::Finished;
        services_.ads->autoCloseInterstitial = true;
        EventManager::ClearAll();
        EventManagement::ClearAll();
        ADManager::ResetPacing();
        content::GameAssets::Data() = GameData();
        engine::Tweens::Install(harness_.engine());
        engine::Audio::Install(harness_.engine(), true);
        engine::Physics::Install(harness_.engine());
        autoplay::AutoplayBot::Options options;
        options.cars = cars;
        options.seed = 1;
        options.print = [](const std::string&) {};
        auto bot = std::make_unique<autoplay::AutoplayBot>(options);
        // The raw pointer is taken before the move hands the bot to the engine; it stays usable
        // because harness_ lives as long as this object.
        bot_ = bot.get();
        harness_.engine().AddSystem(std::move(bot));
        // Loaded last, so the first scene starts with the stores reset and the tweens, audio,
        // physics and bot already in place.
        engine::SceneManager::LoadScene(content::SceneCatalog::StartScene());
    }
    ~HeadlessRun() {
        // The body of the destructor runs before the members are destroyed, so harness_ still
        // exists while the shared state is cleared for the next run.
        EventManager::ClearAll();
        EventManagement::ClearAll();
        engine::Services::Reset();
        engine::PlayerPrefs::Close();
    }

    // Frames until pred holds, the bot is done, or a limit of game time passes. Frames that open
    // a scene (and so build it) are timed apart from the frames that play.
    template <typename Pred>
    bool PlayUntil(Pred pred, double limitSeconds) {
        using Clock = std::chrono::steady_clock;
        // The limit is compared with the engine's clock itself, not with the time since this call.
        // A pred that already holds returns without stepping a frame.
        while (!pred() && bot_->state() == autoplay::AutoplayBot::State::Playing &&
               engine::Time::unscaledTimeAsDouble() < limitSeconds) {
            // A load count that changes during the step marks the whole frame as building,
            // including any play in it.
            const int loads = engine::SceneManager::loadCount();
            const Clock::time_point start = Clock::now();
            harness_.Step();
            const double wall = std::chrono::duration<double>(Clock::now() - start).count();
            (engine::SceneManager::loadCount() != loads ? buildingWall_ : playingWall_) += wall;
        }
        // Asked again because the loop may have ended on the bot or the limit in the very frame
        // that made pred true.
        return pred();
    }
    const autoplay::AutoplayBot& bot() const { return *bot_; }
    double buildingWall() const { return buildingWall_; }
    double playingWall() const { return playingWall_; }

  private:
    engine::Harness harness_;
    engine::Services::Recording services_;
    autoplay::AutoplayBot* bot_ = nullptr;
    double buildingWall_ = 0, playingWall_ = 0;
};

struct Totals {
    double gameSeconds = 0, buildingWall = 0, playingWall = 0;

    void Add(const HeadlessRun& run) {
        // The clock is global and not part of run, so Add must be called before the next run is
        // constructed.
        gameSeconds += engine::Time::unscaledTimeAsDouble();
        buildingWall += run.buildingWall();
        playingWall += run.playingWall();
    }
    // Game seconds per wall second over the whole run, and over the frames that built no scene.
    void Report(benchmark::State& state) const {
        // kIsRate divides by the benchmark's elapsed time, which also covers constructing and
        // destroying each run.
        state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
        // Only the divisor leaves out building frames: 300 game seconds with 2 s of playing and 1
        // s of building give 150.
        state.counters["playing_game_s_per_wall_s"] = playingWall > 0 ? gameSeconds / playingWall : 0;
        state.counters["scene_builds_ms"] =
            benchmark::Counter(buildingWall * 1000, benchmark::Counter::kAvgIterations);
        state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    }
};

void Prepare() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, and both benchmarks call Prepare; the flag keeps the work to one pass.
    static bool done = false;
    if (done) return;
    done = true;
    engine::ClipSynth::SynthesizeAll();
    content::SceneCatalog::RegisterAll();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak belongs to the whole process, so benchmarks that ran earlier count too; 512000
    // becomes 500.
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Level 1 from the first scene until the sale scene opens.
void BM_AutoplayLevel1ToSale(benchmark::State& state) {
    Prepare();
    Totals totals;
    for (auto _ : state) {
        HeadlessRun run(1);
        const bool reached =
            run.PlayUntil([] { return engine::SceneManager::GetActiveSceneName() == "Auction"; }, 600);
        if (!reached) state.SkipWithError(("no sale: " + run.bot().stuckMessage()).c_str());
        totals.Add(run);
    }
    totals.Report(state);
}
BENCHMARK(BM_AutoplayLevel1ToSale)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten cars bought, restored and sold.
void BM_AutoplayTenCars(benchmark::State& state) {
    Prepare();
    Totals totals;
    for (auto _ : state) {
        HeadlessRun run(10);
        // This pred is true as soon as the bot stops for whatever reason, so success is judged by
        // carsSold below and not by the return value.
        run.PlayUntil([&run] { return run.bot().state() != autoplay::AutoplayBot::State::Playing; }, 36000);
        if (run.bot().carsSold() < 10)
            state.SkipWithError(
                ("stopped at car " + std::to_string(run.bot().carsSold()) + ": " + run.bot().stuckMessage())
                    .c_str());
        totals.Add(run);
    }
    totals.Report(state);
    state.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_AutoplayTenCars)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
