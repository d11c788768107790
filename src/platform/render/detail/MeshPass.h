#pragma once

#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/detail/RenderContext.h"

namespace engine {
class Material;
class MeshRenderer;
class Outline;
}  // namespace engine

namespace engine::detail {

// Meshes in queue order, then the outline rims.
class MeshPass {
  public:
    static std::vector<DrawItem> Collect(const CameraView& view);
    static void Draw(RenderContext& ctx, const CameraView& view, const std::vector<DrawItem>& items);
    static void DrawOutlines(RenderContext& ctx, const CameraView& view);
    static void DrawSky(RenderContext& ctx, const CameraView& view);

  private:
    static void SetFrameUniforms(RenderContext& ctx, const CameraView& view);
    static void DrawOne(RenderContext& ctx, const DrawItem& item);
    static void DrawOutline(RenderContext& ctx, const CameraView& view, const Outline& outline);
};

}  // namespace engine::detail
