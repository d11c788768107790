/*
 * Draws the canvases as batches of sprite triangles in logical screen pixels. Draw walks the
 * graphics in order, AppendScreenGeometry adds their triangles to vertices_, and Flush draws what
 * has gathered when the texture changes and once at the end. Flush relies on the program and
 * uniforms that Draw has set.
 */
#include "platform/render/detail/UiPass.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/detail/DynamicBuffer.h"
#include "platform/render/detail/GlState.h"
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/ShaderLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace engine::detail {

void UiPass::AppendScreenGeometry(const Graphic& g, std::vector<SpriteVertex>& out) {
    float groupAlpha = CanvasGroup::Combined(g.gameObject()).alpha;
    if (groupAlpha <= 0 || g.drawColor().a <= 0) return;
    // out may already hold earlier graphics of the batch, so only the vertices added from here on
    // are transformed and faded.
    size_t start = out.size();
    g.PopulateMesh(out);
    Matrix4 m = g.transform().localToWorldMatrix();
    for (size_t i = start; i < out.size(); ++i) {
        Vector4 p = m * Vector4(out[i].position, 1);
        out[i].position = Vector3(p.x, p.y, 0);
        out[i].color.a *= groupAlpha;
    }
}

void UiPass::Flush(RenderContext& ctx) {
    if (vertices_.empty()) return;
    Shader& s = ctx.shaders.sprite();
    glBindTexture(GL_TEXTURE_2D, ctx.cache.Get(batchTexture_));
    ctx.buffer.Upload(vertices_);
    ctx.buffer.Draw(0, static_cast<int>(vertices_.size()));
    vertices_.clear();
    (void)s;
}

void UiPass::Draw(RenderContext& ctx) {
    auto canvases = Canvas::SortedRoots();
    if (canvases.empty()) return;
    HorizontalLayoutGroup::ApplyAll();
    Shader& s = ctx.shaders.sprite();
    s.Use();
    // Logical pixels, origin bottom left; the depth range is irrelevant, depth is off.
    Matrix4 ortho(1);
    // Together with the -1 offsets below, this maps 0..width to -1..1: at a width of 800, x = 800
    // gives 800 * 2 / 800 - 1 = 1.
    ortho[0][0] = 2.0f / Screen::width;
    ortho[1][1] = 2.0f / Screen::height;
    ortho[3][0] = -1;
    ortho[3][1] = -1;
    s.Set("uMvp", ortho);
    s.Set("uColor", Vector4(1));
    s.Set("uPremultiply", 0);
    s.Set("uMainTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    GlState::AlphaBlend(false);
    batchTexture_.reset();
    for (Canvas* canvas : canvases) {
        for (Graphic* g : canvas->GraphicsInOrder()) {
            auto tex = g->mainTexture();
            if (tex != batchTexture_) {
                // Flush binds batchTexture_, so the old batch has to go out before the texture is
                // replaced.
                Flush(ctx);
                batchTexture_ = tex;
            }
            AppendScreenGeometry(*g, vertices_);
        }
    }
    Flush(ctx);
    // Lets go of the last texture, so the pass doesn't keep it alive between frames.
    batchTexture_.reset();
    GlState::Opaque();
}

}  // namespace engine::detail
