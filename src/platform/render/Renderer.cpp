/*
 * Each frame starts with a clear of the whole drawable; then the World's cameras are drawn in
 * order of depth inside the letterbox, the blur is applied if a volume asks for it, and the UI
 * goes on top before the swap. OnRender stores the viewport rectangle first, because MakeView,
 * RenderCamera, the blur and the capture all work from it. The cache, shaders and vertex buffer
 * are owned here and lent to the passes through a RenderContext. A screenshot request only stores
 * state, which a later OnRender acts on.
 */
#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/detail/BlurPass.h"
#include "platform/render/detail/DynamicBuffer.h"
#include "platform/render/detail/EffectPass.h"
#include "platform/render/detail/FramePacer.h"
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/MeshPass.h"
#include "platform/render/detail/ShaderLibrary.h"
#include "platform/render/detail/UiPass.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

// Our projections map depth to 0..1; GL clips at -1..1.
Matrix4 ToGlDepth(const Matrix4& zeroToOne) {
    // Indices are column, then row, so clip z becomes 2z - w: after the divide, depth 0 maps to
    // -1, 0.5 to 0 and 1 to 1. The fix stands on the left because it must act after the
    // projection.
    Matrix4 fix(1);
    fix[2][2] = 2;
    fix[3][2] = -1;
    return fix * zeroToOne;
}

}  // namespace

Renderer::Renderer(Window& window)
    : window_(window),
      cache_(std::make_unique<detail::GpuCache>()),
      shaders_(std::make_unique<detail::ShaderLibrary>()),
      buffer_(std::make_unique<detail::DynamicBuffer>()),
      effects_(std::make_unique<detail::EffectPass>()),
      ui_(std::make_unique<detail::UiPass>()),
      blur_(std::make_unique<detail::BlurPass>()),
      pacer_(std::make_unique<detail::FramePacer>()) {}

Renderer::~Renderer() = default;

// A new request replaces one still pending and clears the last result, so the status getters speak
// of the newest request.
void Renderer::RequestScreenshot(std::string path, int64_t atFrame) {
    shotPath_ = std::move(path);
    shotFrame_ = atFrame;
    shotWritten_ = false;
    shotError_.clear();
}

detail::CameraView Renderer::MakeView(const Camera& camera) const {
    detail::CameraView v;
    v.camera = &camera;
    v.view = camera.worldToCameraMatrix();
    v.projection = ToGlDepth(camera.projectionMatrix());
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    Quaternion q = camera.transform().rotation();
    v.forward = q * kForward;
    v.right = q * kRight;
    v.up = q * kUp;
    // A 1280 wide viewport with rect.z 0.5 gives 640; the floor of 1 keeps a tiny rect from
    // yielding a zero size.
    v.viewportWidth = std::max(1, static_cast<int>(viewportW_ * camera.rect.z));
    v.viewportHeight = std::max(1, static_cast<int>(viewportH_ * camera.rect.w));
    return v;
}

void Renderer::RenderCamera(Camera& camera) {
    Camera::SetCurrent(&camera);
    detail::CameraView view = MakeView(camera);
    int x = viewportX_ + static_cast<int>(viewportW_ * camera.rect.x);
    int y = viewportY_ + static_cast<int>(viewportH_ * camera.rect.y);
    glViewport(x, y, view.viewportWidth, view.viewportHeight);
    // glClear ignores the viewport but obeys the scissor, so without this a split-screen camera
    // would wipe its neighbours.
    glScissor(x, y, view.viewportWidth, view.viewportHeight);
    glEnable(GL_SCISSOR_TEST);
    // glClear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    detail::RenderContext ctx{*cache_, *shaders_, *buffer_};
    const Color bg = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            detail::MeshPass::DrawSky(ctx, view);
            break;
        case CameraClearFlags::Depth:
            // Colour stays, so this camera draws over the picture of those with lower depth.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    detail::MeshPass::Draw(ctx, view, detail::MeshPass::Collect(view));
    // Effects test against the depth the meshes wrote, so they must come after them.
    effects_->Draw(ctx, view);
    detail::MeshPass::DrawOutlines(ctx, view);
    glDisable(GL_SCISSOR_TEST);
    Camera::SetCurrent(nullptr);
}

void Renderer::OnRender() {
    Letterbox box = window_.drawableLetterbox();
    viewportX_ = box.x();
    viewportY_ = box.y();
    viewportW_ = std::max(1, box.width());
    viewportH_ = std::max(1, box.height());
    glViewport(0, 0, window_.drawableWidth(), window_.drawableHeight());
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    std::vector<Camera*> cameras;
    if (World* w = World::current()) cameras = w->FindObjectsOfType<Camera>();
    // A higher depth draws later, on top; cameras of equal depth keep the order in which they were
    // found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) RenderCamera(*c);
    blur_->Apply(viewportX_, viewportY_, viewportW_, viewportH_);  // the world only: the UI stays sharp

    glViewport(viewportX_, viewportY_, viewportW_, viewportH_);
    detail::RenderContext ctx{*cache_, *shaders_, *buffer_};
    ui_->Draw(ctx);
    // Must precede the swap, after which the back buffer's contents are undefined.
    CaptureIfAsked();
    window_.Swap();
    pacer_->FramePresented();
    if (++framesRendered_ % 120 == 0) cache_->Sweep();
}

void Renderer::CaptureIfAsked() {
    // The test is >=, so a request for a frame already past is met at the next render.
    bool shotDue = !shotPath_.empty() && Time::frameCount() >= shotFrame_;
    if (!shotDue && !captureNext_) return;
    glFinish();
    capture_ = Screenshot::ReadFramebuffer(viewportX_, viewportY_, viewportW_, viewportH_);
    captureNext_ = false;
    if (!shotDue) return;
    shotWritten_ = Screenshot::WritePng(capture_, shotPath_, &shotError_);
    if (shotWritten_) Log::Info("screenshot written to " + shotPath_);
    // Ends the request even when writing failed: it is not retried, and shotError_ keeps the
    // reason.
    shotPath_.clear();
}

}  // namespace engine
