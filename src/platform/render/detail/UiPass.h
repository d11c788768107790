#pragma once

#include <memory>
#include <vector>

#include "platform/render/SpriteVertex.h"
#include "platform/render/detail/RenderContext.h"

namespace engine {
class Texture;
class Graphic;
}  // namespace engine

namespace engine::detail {

// Canvases over the 3D view, bottom canvas first, each graphic batched with its neighbours while
// they share a texture.
class UiPass {
  public:
    void Draw(RenderContext& ctx);
    // A graphic's triangles on the screen, group alpha applied; empty when fully transparent.
    static void AppendScreenGeometry(const Graphic& graphic, std::vector<SpriteVertex>& out);

  private:
    void Flush(RenderContext& ctx);

    std::vector<SpriteVertex> vertices_;
    std::shared_ptr<Texture> batchTexture_;
};

}  // namespace engine::detail
