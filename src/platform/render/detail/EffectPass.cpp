/*
 * Builds particles and lines as triangles turned to the camera and draws them blended over the
 * scene. For each object, Draw appends its geometry to vertices_, then DrawBatch uploads, draws
 * and empties it, so every object has its own texture, tint and blending. They are tested against
 * scene depth but don't write it, so nearer meshes hide them while they never hide each other.
 * Particle systems come before lines, each in the order found, without sorting by distance.
 */
#include "platform/render/detail/EffectPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/detail/DynamicBuffer.h"
#include "platform/render/detail/GlState.h"
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/ShaderLibrary.h"

namespace engine::detail {
namespace {

// Corners run around the quad, which is split into triangles a b c and a c d. c0 colours the v0
// edge and c1 the v1 edge.
void Quad(std::vector<SpriteVertex>& out, const Vector3 (&p)[4], const Color& c0, const Color& c1,
          float v0 = 0, float v1 = 1) {
    SpriteVertex a{p[0], {0, v0}, c0}, b{p[1], {1, v0}, c0}, c{p[2], {1, v1}, c1}, d{p[3], {0, v1}, c1};
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

const std::shared_ptr<Texture>& EffectPass::SoftDot() {
    if (!softDot_) {
        constexpr int n = 32;
        softDot_ = std::make_shared<Texture>(n, n, Color(1, 1, 1, 0));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to -1..1: with n = 32, x = 0 gives -0.96875 and x = 16 gives
                // 0.03125.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                float a = std::clamp(1 - r, 0.0f, 1.0f);
                // The smoothstep curve flattens at centre and rim: 0.25 becomes about 0.156, while
                // 0.5 stays 0.5. Colour is white even where alpha is 0, so filtering brings in no
                // dark fringe.
                softDot_->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
    }
    return softDot_;
}

void EffectPass::AppendParticles(const ParticleSystem& ps, const CameraView& view,
                                 std::vector<SpriteVertex>& out) {
    for (const auto& p : ps.particles()) {
        Vector3 c = ps.WorldPosition(p);
        // Corners lie half a size from the centre along the camera's right and up, so size 2
        // reaches 1 each way.
        float h = ps.CurrentSize(p) * 0.5f;
        Vector3 r = view.right * h, u = view.up * h;
        Color col = ps.CurrentColor(p);
        Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        Quad(out, corners, col, col);
    }
}

void EffectPass::AppendLine(const LineRenderer& line, const CameraView& view,
                            std::vector<SpriteVertex>& out) {
    int n = line.positionCount();
    if (n < 2) return;
    std::vector<Vector3> pts;
    for (int i = 0; i < n; ++i) pts.push_back(line.WorldPoint(i));
    // Repeating the first point closes the loop: 4 points become 5, giving 4 segments.
    if (line.loop) pts.push_back(pts.front());
    const int count = static_cast<int>(pts.size());
    // The side is perpendicular to both the line's direction, taken from the neighbouring points,
    // and the way to the camera. Segments that meet at a point get the same side there, so no gap
    // opens. Seen end on, the cross product vanishes and the camera's up is used instead.
    auto sideAt = [&](int i) {
        Vector3 t = pts[std::min(i + 1, count - 1)] - pts[std::max(i - 1, 0)];
        Vector3 toCam = view.position - pts[i];
        Vector3 s = glm::cross(t, toCam);
        float len = glm::length(s);
        return len > 1e-8f ? s / len : view.up;
    };
    for (int i = 0; i + 1 < count; ++i) {
        // Progress goes by point number, not length: 5 points give 0, 0.25, 0.5, 0.75 and 1. At
        // least two points remain here, so the divisor is never zero.
        float t0 = static_cast<float>(i) / (count - 1), t1 = static_cast<float>(i + 1) / (count - 1);
        // Half the width goes to each side: from 2 to 1 at t0 = 0.25 with multiplier 1 gives 1.75
        // * 0.5 = 0.875.
        float w0 = (line.startWidth + (line.endWidth - line.startWidth) * t0) * line.widthMultiplier * 0.5f;
        float w1 = (line.startWidth + (line.endWidth - line.startWidth) * t1) * line.widthMultiplier * 0.5f;
        Vector3 s0 = sideAt(i) * w0, s1 = sideAt(i + 1) * w1;
        Color c0 = line.startColor + (line.endColor - line.startColor) * t0;
        Color c1 = line.startColor + (line.endColor - line.startColor) * t1;
        // Along the strip the colour changes with v; both ends of a rung share a colour.
        SpriteVertex a{pts[i] - s0, {0, t0}, c0}, b{pts[i] + s0, {1, t0}, c0};
        SpriteVertex c{pts[i + 1] + s1, {1, t1}, c1}, d{pts[i + 1] - s1, {0, t1}, c1};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void EffectPass::DrawBatch(RenderContext& ctx, const CameraView& view,
                           const std::shared_ptr<Texture>& texture, const Color& tint, bool additive) {
    if (vertices_.empty()) return;
    Shader& s = ctx.shaders.sprite();
    s.Use();
    s.Set("uMvp", view.viewProjection);
    s.Set("uColor", tint);
    s.Set("uPremultiply", 0);
    s.Set("uMainTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, ctx.cache.Get(texture));
    glEnable(GL_BLEND);
    // Additive batches add their light and leave the target's alpha as it was; the others cover
    // what is behind in proportion to their alpha.
    if (additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    ctx.buffer.Upload(vertices_);
    ctx.buffer.Draw(0, static_cast<int>(vertices_.size()));
    // The next object appends to this same vector, so leftovers would be drawn again with its
    // texture.
    vertices_.clear();
}

void EffectPass::Draw(RenderContext& ctx, const CameraView& view) {
    World* world = World::current();
    if (!world) return;
    for (ParticleSystem* ps : world->FindObjectsOfType<ParticleSystem>()) {
        if (ps->particleCount() == 0 || !view.camera->SeesLayer(ps->gameObject()->layer())) continue;
        AppendParticles(*ps, view, vertices_);
        const Material* m = ps->material.get();
        DrawBatch(ctx, view, m && m->mainTexture ? m->mainTexture : SoftDot(), m ? m->color : Color(1),
                  ps->additive);
    }
    for (LineRenderer* line : world->FindObjectsOfType<LineRenderer>()) {
        if (!view.camera->SeesLayer(line->gameObject()->layer())) continue;
        AppendLine(*line, view, vertices_);
        const Material* m = line->material.get();
        DrawBatch(ctx, view, m ? m->mainTexture : nullptr, m ? m->color : Color(1), false);
    }
    // The batches leave blending on and depth writes off, which must not carry over to the
    // outlines drawn next.
    GlState::Opaque();
}

}  // namespace engine::detail
