#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"

namespace engine {
class Engine;
class Renderer;
class Window;
}  // namespace engine

// The windowed half of a run: the SDL window and its event pump, the renderer, the real frame
// clock and the --screenshot request, and the window's size and place kept in the data folder. It must
// outlive the engine: the renderer the engine owns frees GL objects when it goes and needs the window's
// context for that.
class WindowFrontEnd {
  public:
    // Null with a reason in *error when no window or GL context can be had.
    static std::unique_ptr<WindowFrontEnd> Open(engine::Engine& engine, const LaunchOptions& options,
                                                std::string* error);
    ~WindowFrontEnd();

    // Feeds the window's events to the input driver; false once the player closed the window.
    bool PumpEvents();
    // Real seconds since the previous call.
    float NextFrameTime();
    // A requested screenshot has been written (or failed: see screenshotError).
    bool screenshotFinished() const;
    const std::string& screenshotError() const;

    // Keeps the window's size, place and full-screen state for the next start (not for screenshots).
    void SavePlacement() const;

    // The frame --screenshot captures when --at-frame is not given.
    static int64_t ScreenshotFrame(const LaunchOptions& options);

  private:
    WindowFrontEnd() = default;
    // "" when no data folder was chosen.
    static std::string PlacementFile();

    std::unique_ptr<engine::Window> window_;
    engine::Renderer* renderer_ = nullptr;
    bool screenshotRequested_ = false;
    std::string placementFile_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
