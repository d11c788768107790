#include "app/GameApp.h"
#include "app/ServiceStartup.h"
#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "autoplay/AutoplayBot.h"
#include "content/GameAssets.h"
#include "content/NextCars.h"
#include "content/SceneCatalog.h"
#include "content/ads/AdCards.h"
#include "core/DataManager.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/TextTranslation.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RunStats.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "ui/DeveloperMode.h"

namespace {

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

bool GameApp::ShouldStop(int64_t frames, double seconds) const {
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.seconds && seconds + 1e-9 >= *options_.seconds) return true;
    return false;
}

int GameApp::Run() {
    // Wall time from here: start-up is part of what a player waits for. Kept only when asked for, so
    // a long session in a window does not collect two samples a frame for nothing.
    std::optional<engine::RunStats> stats;
    if (options_.stats) stats.emplace();
    if (!options_.headless && !HasDisplay()) {
        options_.headless = true;
        options_.autoplay = true;
        if (options_.cars <= 0) options_.cars = kCarsWithoutDisplay;
        std::printf("No display found: running headless, the autoplay bot plays %d cars.\n", options_.cars);
        std::fflush(stdout);
    }
    // Headless with nothing to stop it, the bot would play for ever: one car, then.
    if (options_.autoplay && options_.headless && options_.cars <= 0 && !options_.frames && !options_.seconds)
        options_.cars = 1;
    if (!options_.traceFile.empty()) {
        std::string error;
        if (!engine::Trace::Open(options_.traceFile, &error)) {
            std::fprintf(stderr, "scrapyard: %s\n", error.c_str());
            return 1;
        }
    }

    if (options_.headless && !options_.screenshotFile.empty()) {
        std::fprintf(stderr,
                     "scrapyard: --screenshot needs a window: drop --headless "
                     "(SDL_VIDEODRIVER=offscreen renders without a display)\n");
        return 2;
    }

    // The car plans the level check needs are worked out while the services start.
    content::SceneCatalog::PrepareSoon();
    std::string serviceError;
    if (!ServiceStartup::Start(options_, options_.headless, &serviceError)) {
        std::fprintf(stderr, "scrapyard: %s\n", serviceError.c_str());
        engine::Trace::Close();
        return 1;
    }

    // The first level's cars are made on the bake workers while the rest starts up.
    content::NextCars::ForFirstStart();

    engine::EngineConfig config;
    config.headless = options_.headless;
    config.fixedFrameTime = options_.frameTime.value_or(1.0f / 60.0f);
    config.seed = options_.seed;
    std::unique_ptr<WindowFrontEnd> window;  // declared first: outlives the engine's renderer
    engine::Engine engine(config);
    if (!options_.headless) {
        std::string error;
        window = WindowFrontEnd::Open(engine, options_, &error);
        if (!window) {
            std::fprintf(stderr, "scrapyard: %s\n", error.c_str());
            return 1;
        }
    }
    engine::Tweens::Install(engine);
    engine::Audio::Install(engine, config.headless);
    // With a device to hear them the clips are made now, not in the frame that first plays one.
    if (engine::AudioSystem::Active() && engine::AudioSystem::Active()->audible())
        engine::ClipSynth::SynthesizeAll();
    engine::Physics::Install(engine);
    autoplay::AutoplayBot* bot = nullptr;
    if (options_.autoplay) {
        autoplay::AutoplayBot::Options play;
        play.cars = options_.cars;
        play.seed = options_.seed;
        auto owned = std::make_unique<autoplay::AutoplayBot>(play);
        bot = owned.get();
        engine.AddSystem(std::move(owned));
    }

    DeveloperMode::Set(options_.developer);
    if (!options_.language.empty()) DeviceLanguage::Set(options_.language);
    // Before any scene: a level opened directly needs its texts as much as the start-up scene does.
    TextTranslation::WriteAllLanguages();
    content::SceneCatalog::RegisterAll();
    if (!content::SceneCatalog::Error().empty()) {
        // A level that cannot be built must stop the game here, not when a player reaches it.
        std::fprintf(stderr, "scrapyard: %s\n", content::SceneCatalog::Error().c_str());
        ServiceStartup::Stop();
        engine::Trace::Close();
        return 1;
    }
    // Headless, the ad service answers from the options; a player in a window sees the adverts.
    if (window) content::AdCards::Install();
    std::string first = options_.scene.empty() ? content::SceneCatalog::StartScene() : options_.scene;
    // A scene opened directly skips the start-up scene that loads the record; without this its
    // first save would write the first-run values over the player's own.
    if (!options_.scene.empty()) DataManager::Load(content::GameAssets::Data());
    if (!engine::SceneManager::LoadScene(first)) {
        std::fprintf(stderr, "scrapyard: no scene named '%s'\n", first.c_str());
        engine::Trace::Close();
        return 2;
    }

    // Every way out of the loop below prints it, a failed run as much as a finished one.
    auto printStats = [&] {
        if (!stats) return;
        std::printf("%s\n", stats->Line(engine::Time::unscaledTimeAsDouble()).c_str());
        std::fflush(stdout);
    };
    while (!engine.quitRequested() &&
           !ShouldStop(engine::Time::frameCount(), engine::Time::unscaledTimeAsDouble())) {
        if (window && !window->PumpEvents()) break;
        // A screenshot of frame N must show the same moment on every machine, so it steps fixed frames.
        bool wallClock = window && !options_.frameTime && options_.screenshotFile.empty();
        if (stats) stats->BeginFrame();
        engine.RunFrame(wallClock ? window->NextFrameTime() : -1.0f);
        if (stats) stats->EndFrame();
        if (!engine::Trace::WriteError().empty()) {
            std::fprintf(stderr, "scrapyard: %s\n", engine::Trace::WriteError().c_str());
            printStats();
            ServiceStartup::Stop();
            engine::Trace::Close();
            return 1;
        }
        if (window && window->screenshotFinished()) {
            if (!window->screenshotError().empty()) {
                std::fprintf(stderr, "scrapyard: %s\n", window->screenshotError().c_str());
                printStats();
                engine::Trace::Close();
                return 1;
            }
            if (!options_.frames && !options_.seconds) break;  // the picture was the point of the run
        }
    }

    // Closing the window or Ctrl+Q ends here as a finished run does: everything stored is kept.
    if (window) window->SavePlacement();
    printStats();
    ServiceStartup::Stop();
    engine::Trace::Close();
    return bot ? bot->exitCode() : 0;
}
