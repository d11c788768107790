#pragma once

#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/detail/RenderContext.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Outline;
}  // namespace engine

namespace engine::detail {

class Shader;
struct GpuMesh;

// Meshes in queue order, then the outline rims.
class MeshPass {
  public:
    static std::vector<DrawItem> Collect(const CameraView& view);
    static void Draw(RenderContext& ctx, const CameraView& view, const std::vector<DrawItem>& items);
    static void DrawOutlines(RenderContext& ctx, const CameraView& view);
    static void DrawSky(RenderContext& ctx, const CameraView& view);

  private:
    static void SetFrameUniforms(Shader& s, const CameraView& view);
    // The shader variant for m, switched to (with this frame's uniforms the first time).
    // What the pass has set so far, so that a draw changes GL state only where it differs.
    struct PassState {
        unsigned ready = 0;              // the variants that hold this view's uniforms
        const Shader* shader = nullptr;  // in use
        unsigned frontFace = 0;          // culling back faces with this front face; 0: off
    };
    static Shader& UseVariant(RenderContext& ctx, const CameraView& view, const Material& m,
                              const GpuMesh& gpu, PassState& state);
    static void DrawOne(RenderContext& ctx, const CameraView& view, const DrawItem& item, PassState& state);
    static void CullBackFaces(PassState& state, const GpuMesh& gpu, const Mesh& mesh, const DrawItem& item,
                              const Matrix4& model, const CameraView& view);
    static void DrawOutline(RenderContext& ctx, const CameraView& view, const Outline& outline);
};

}  // namespace engine::detail
