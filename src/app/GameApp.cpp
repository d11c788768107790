#include "app/GameApp.h"
#include "app/ServiceStartup.h"
#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>

#include "content/SceneCatalog.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/audio/Audio.h"
#include "platform/audio/ClipSynth.h"
#include "platform/tween/Tweens.h"
#include "platform/physics/Physics.h"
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
    if (!options_.headless && !HasDisplay()) {
        std::printf("No display found: running headless.\n");
        options_.headless = true;
        if (!options_.frames && !options_.seconds) options_.seconds = 10.0;
    }
    if (!options_.traceFile.empty()) {
        std::string error;
        if (!engine::Trace::Open(options_.traceFile, &error)) {
            std::fprintf(stderr, "scrapyard: %s\n", error.c_str());
            return 1;
        }
    }

    if (options_.headless && !options_.screenshotFile.empty()) {
        std::fprintf(stderr, "scrapyard: --screenshot needs a window: drop --headless "
                             "(SDL_VIDEODRIVER=offscreen renders without a display)\n");
        return 2;
    }

    std::string serviceError;
    if (!ServiceStartup::Start(options_, options_.headless, &serviceError)) {
        std::fprintf(stderr, "scrapyard: %s\n", serviceError.c_str());
        engine::Trace::Close();
        return 1;
    }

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
    engine::ClipSynth::SynthesizeAll();
    engine::Physics::Install(engine);

    DeveloperMode::Set(options_.developer);
    content::SceneCatalog::RegisterAll();
    std::string first = options_.scene.empty() ? content::SceneCatalog::StartScene() : options_.scene;
    if (!engine::SceneManager::LoadScene(first)) {
        std::fprintf(stderr, "scrapyard: no scene named '%s'\n", first.c_str());
        engine::Trace::Close();
        return 2;
    }

    while (!engine.quitRequested() && !ShouldStop(engine::Time::frameCount(), engine::Time::unscaledTimeAsDouble())) {
        if (window && !window->PumpEvents()) break;
        engine.RunFrame(window ? window->NextFrameTime() : -1.0f);
        if (window && window->screenshotFinished()) {
            if (!window->screenshotError().empty()) {
                std::fprintf(stderr, "scrapyard: %s\n", window->screenshotError().c_str());
                engine::Trace::Close();
                return 1;
            }
            if (!options_.frames && !options_.seconds) break;  // the picture was the point of the run
        }
    }

    ServiceStartup::Stop();
    engine::Trace::Close();
    return 0;
}
