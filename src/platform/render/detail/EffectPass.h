#pragma once

#include <memory>
#include <vector>

#include "platform/render/SpriteVertex.h"
#include "platform/render/detail/RenderContext.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Texture;
}  // namespace engine

namespace engine::detail {

// Particles and lines: CPU-built, camera-facing, drawn after the meshes without writing depth.
class EffectPass {
  public:
    void Draw(RenderContext& ctx, const CameraView& view);

    // Geometry builders, world space; exposed for tests of the shapes.
    static void AppendParticles(const ParticleSystem& ps, const CameraView& view,
                                std::vector<SpriteVertex>& out);
    static void AppendLine(const LineRenderer& line, const CameraView& view, std::vector<SpriteVertex>& out);

  private:
    void DrawBatch(RenderContext& ctx, const CameraView& view, const std::shared_ptr<Texture>& texture,
                   const Color& tint, bool additive);
    const std::shared_ptr<Texture>& SoftDot();

    std::vector<SpriteVertex> vertices_;
    std::shared_ptr<Texture> softDot_;
};

}  // namespace engine::detail
