#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/EngineSystem.h"
#include "platform/render/Screenshot.h"

namespace engine {

class Camera;
class Window;

namespace detail {
class BlurPass;
class DynamicBuffer;
class EffectPass;
class FramePacer;
class GpuCache;
class ShaderLibrary;
class UiPass;
struct CameraView;
}  // namespace detail

// Draws every camera's view, then the UI canvases, into the window's letterboxed logical screen,
// and presents it. Added only when there is a window: headless runs have no renderer at all.
class Renderer : public EngineSystem {
  public:
    explicit Renderer(Window& window);
    ~Renderer() override;

    int order() const override { return 1000; }
    void OnRender() override;

    // Writes a PNG of the frame once Time::frameCount() reaches atFrame (< 1: the next frame).
    void RequestScreenshot(std::string path, int64_t atFrame);
    bool screenshotPending() const { return !shotPath_.empty(); }
    bool screenshotWritten() const { return shotWritten_; }
    const std::string& screenshotError() const { return shotError_; }

    // Keeps a copy of the next rendered frame, for tests and tools.
    void RequestCapture() { captureNext_ = true; }
    const Picture& capture() const { return capture_; }

  private:
    void RenderCamera(Camera& camera);
    detail::CameraView MakeView(const Camera& camera) const;
    void CaptureIfAsked();

    Window& window_;
    std::unique_ptr<detail::GpuCache> cache_;
    std::unique_ptr<detail::ShaderLibrary> shaders_;
    std::unique_ptr<detail::DynamicBuffer> buffer_;
    std::unique_ptr<detail::EffectPass> effects_;
    std::unique_ptr<detail::UiPass> ui_;
    std::unique_ptr<detail::BlurPass> blur_;
    std::unique_ptr<detail::FramePacer> pacer_;
    int viewportX_ = 0, viewportY_ = 0, viewportW_ = 1, viewportH_ = 1;
    std::string shotPath_;
    int64_t shotFrame_ = 0;
    bool shotWritten_ = false;
    std::string shotError_;
    bool captureNext_ = false;
    Picture capture_;
    int64_t framesRendered_ = 0;
};

}  // namespace engine
