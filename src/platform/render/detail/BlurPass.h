#pragma once

#include <memory>

namespace engine {
class PostProcessVolume;
}

namespace engine::detail {

class Shader;

// The blur of a post-processing volume: the cameras' picture in the viewport is copied into a
// quarter-size target, blurred there by separable Gaussian rounds, and drawn back over the
// viewport, mixed in by the volume's weight. Runs between the cameras and the UI, so the UI stays
// sharp over a blurred world.
class BlurPass {
  public:
    static constexpr int kDownsample = 4;

    BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;
    ~BlurPass();

    // Blurs the viewport of the framebuffer now bound, when a volume asks for it.
    void Apply(int x, int y, int width, int height);

  private:
    void Blur(const PostProcessVolume& volume, int x, int y, int width, int height);
    void EnsureTargets(int width, int height);
    void Round(unsigned source, unsigned target, float dx, float dy);
    void Release();

    std::unique_ptr<Shader> blur_, composite_;
    unsigned vao_ = 0;
    unsigned fbo_[2] = {0, 0};
    unsigned texture_[2] = {0, 0};
    int width_ = 0, height_ = 0;
};

}  // namespace engine::detail
