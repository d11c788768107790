#include "app/WindowFrontEnd.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(engine::Engine& engine, const LaunchOptions& options,
                                                     std::string* error) {
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    engine::WindowOptions wo;
    // A screenshot should not wait for the display's refresh.
    wo.vsync = options.screenshotFile.empty();
    front->window_ = engine::Window::Open(wo, error);
    if (!front->window_) return nullptr;
    auto renderer = std::make_unique<engine::Renderer>(*front->window_);
    front->renderer_ = renderer.get();
    if (!options.screenshotFile.empty()) {
        renderer->RequestScreenshot(options.screenshotFile, ScreenshotFrame(options));
        front->screenshotRequested_ = true;
    }
    engine.AddSystem(std::move(renderer));
    return front;
}

WindowFrontEnd::~WindowFrontEnd() = default;

int64_t WindowFrontEnd::ScreenshotFrame(const LaunchOptions& options) {
    if (options.screenshotFrame >= 0) return options.screenshotFrame;
    if (options.frames) return *options.frames;
    return 1;
}

bool WindowFrontEnd::PumpEvents() {
    return window_->PumpEvents();
}

float WindowFrontEnd::NextFrameTime() {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

bool WindowFrontEnd::screenshotFinished() const {
    return screenshotRequested_ && !renderer_->screenshotPending();
}

const std::string& WindowFrontEnd::screenshotError() const {
    return renderer_->screenshotError();
}
