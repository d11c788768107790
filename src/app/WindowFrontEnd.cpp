/*
 * Opens the game window and its renderer, then serves GameApp's loop with events, frame times and
 * the state of a requested screenshot. The window's settings are built in layers: the remembered
 * placement first, then the command line's size over it. The engine owns the renderer, and this
 * class keeps a plain pointer to it, valid only as long as the engine keeps that system.
 */
#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <filesystem>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(engine::Engine& engine, const LaunchOptions& options,
                                                     std::string* error) {
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    engine::WindowOptions wo;
    // A screenshot should not wait for the display's refresh, and shows the same picture on every
    // machine: the player's own window size is not for it.
    wo.vsync = options.screenshotFile.empty();
    // For a screenshot the path stays empty, which skips loading here and also makes SavePlacement
    // return without writing.
    if (options.screenshotFile.empty()) front->placementFile_ = PlacementFile();
    if (!front->placementFile_.empty()) {
        std::string warning;
        engine::WindowPlacement p = engine::WindowPlacement::Load(front->placementFile_, &warning);
        if (!warning.empty()) engine::Log::Warning(warning);
        wo.x = p.x;
        wo.y = p.y;
        wo.width = p.width;
        wo.height = p.height;
        wo.fullscreen = p.fullscreen;
    }
    // Full screen is turned off because a remembered full-screen state would otherwise win over
    // the size asked for.
    if (options.windowWidth > 0) {
        wo.width = options.windowWidth;
        wo.height = options.windowHeight;
        wo.fullscreen = false;
    }
    front->window_ = engine::Window::Open(wo, error);
    if (!front->window_) return nullptr;
    auto renderer = std::make_unique<engine::Renderer>(*front->window_);
    // The pointer is taken before the move into the engine below, which leaves the local one
    // empty.
    front->renderer_ = renderer.get();
    if (!options.screenshotFile.empty()) {
        renderer->RequestScreenshot(options.screenshotFile, ScreenshotFrame(options));
        front->screenshotRequested_ = true;
    }
    engine.AddSystem(std::move(renderer));
    return front;
}

WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::SavePlacement() const {
    if (placementFile_.empty() || !window_) return;
    std::string error;
    // A failed save is only reported; it does not change the run's exit code.
    if (!window_->placement().Save(placementFile_, &error))
        std::fprintf(stderr, "scrapyard: the window's size and place are not kept: %s\n", error.c_str());
}

std::string WindowFrontEnd::PlacementFile() {
    const std::string& folder = engine::CurrentDataFolder();
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "window.json").string();
}

int64_t WindowFrontEnd::ScreenshotFrame(const LaunchOptions& options) {
    // --at-frame wins, then the frame limit, then frame 1: with only "--frames 300" the picture is
    // of frame 300.
    if (options.screenshotFrame >= 0) return options.screenshotFrame;
    if (options.frames) return *options.frames;
    return 1;
}

bool WindowFrontEnd::PumpEvents() {
    return window_->PumpEvents();
}

float WindowFrontEnd::NextFrameTime() {
    // The steady clock is unaffected by changes to the system time, so a frame time can't turn
    // negative.
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

bool WindowFrontEnd::screenshotFinished() const {
    // The request flag keeps a run that never asked for a picture from counting as finished, which
    // would make GameApp leave its loop.
    return screenshotRequested_ && !renderer_->screenshotPending();
}

const std::string& WindowFrontEnd::screenshotError() const {
    return renderer_->screenshotError();
}
