/*
 * Draws a camera's meshes, sky and outlines. Collect turns the current world into a sorted list of
 * items that may be visible, and Draw walks it in order, uploading through the shared cache,
 * picking a shader variant per item and passing one state record along to skip repeated GL and
 * uniform work. Items hold raw pointers to renderers and materials, so the list must be drawn
 * before those are destroyed. Passes that have drawn something put blend and depth state back to
 * opaque for the next.
 */
#include "platform/render/detail/MeshPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/detail/GlState.h"
#include "platform/render/detail/GpuCache.h"
#include "platform/render/detail/ShaderLibrary.h"

namespace engine::detail {
namespace {

// One shared instance for the life of the program, so a DrawItem can keep a pointer to it.
const Material& DefaultMaterial() {
    static Material m = [] {
        Material d;
        d.color = Color(0.8f, 0.8f, 0.8f, 1);
        return d;
    }();
    return m;
}

// The inverse transpose keeps normals perpendicular to their surface under uneven scale: doubling
// x halves a normal's x. Lengths are not preserved.
glm::mat3 NormalMatrix(const Matrix4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

// True when every corner of the mesh's box lies beyond one and the same side of the clip volume,
// so that no pixel of it can show: software GL would still shade and bin all its vertices. Depth
// is tested against the wider of the two clip conventions, so nothing seen is ever left out.
bool OutsideView(const Matrix4& clipFromMesh, const Bounds& box) {
    const Vector3 lo = box.min(), hi = box.max();
    int beyond[6] = {};
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 gives hi.x, lo.y, hi.z.
        const Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const Vector4 p = clipFromMesh * Vector4(corner, 1);
        // Comparing with w instead of dividing by it keeps these tests valid for corners behind
        // the eye, where w is negative.
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.z < -p.w;
        beyond[5] += p.z > p.w;
    }
    // All eight must fail the same test, so a box that straddles two planes is kept even if it is
    // off screen.
    return std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
}

}  // namespace

std::vector<DrawItem> MeshPass::Collect(const CameraView& view) {
    std::vector<DrawItem> items;
    World* world = World::current();
    if (!world) return items;
    for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>()) {
        if (!view.camera->SeesLayer(r->gameObject()->layer())) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh || filter->mesh->empty()) continue;
        if (OutsideView(view.viewProjection * r->transform().localToWorldMatrix(), filter->mesh->bounds()))
            continue;
        const Material* m = r->activeMaterial() ? r->activeMaterial().get() : &DefaultMaterial();
        // The sort depth runs along the view direction to the centre of the box; it is not the
        // straight distance from the eye.
        Vector3 center = r->transform().TransformPoint(filter->mesh->bounds().center);
        items.push_back({r, m, DrawOrder::EffectiveQueue(m->renderQueue), r->sortingOrder,
                         glm::dot(center - view.position, view.forward), r->creationId()});
    }
    DrawOrder::Sort(items);
    return items;
}

void MeshPass::SetFrameUniforms(Shader& s, const CameraView& view) {
    s.Set("uViewProj", view.viewProjection);
    s.Set("uCameraPos", view.position);
    Light* light = Light::Brightest();
    // Without a light the colour is zero and ambient remains, but the direction is still a valid
    // unit vector.
    Vector3 dir = light ? light->direction() : glm::normalize(Vector3(-0.3f, -1, 0.4f));
    Vector3 lightColor = light ? Vector3(light->color) * light->intensity : Vector3(0);
    s.Set("uLightDir", dir);
    s.Set("uLightColor", lightColor);
    s.Set("uAmbientSky", Vector3(RenderSettings::ambientSkyColor) * RenderSettings::ambientIntensity);
    s.Set("uAmbientGround", Vector3(RenderSettings::ambientGroundColor) * RenderSettings::ambientIntensity);
    s.Set("uMainTex", 0);
}

void MeshPass::Draw(RenderContext& ctx, const CameraView& view, const std::vector<DrawItem>& items) {
    if (items.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    // A fresh record per call makes the frame uniforms go out again for each view.
    PassState state;
    for (const DrawItem& item : items) DrawOne(ctx, view, item, state);
    // The sky and outline draws do not set culling themselves and would lose faces if it stayed
    // on.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    GlState::Opaque();
}

// Back faces of a closed, opaque mesh are behind its front faces wherever the camera looks from
// outside (near plane included), so they need no shading.
void MeshPass::CullBackFaces(PassState& state, const GpuMesh& gpu, const Mesh& mesh, const DrawItem& item,
                             const Matrix4& model, const CameraView& view) {
    // A front face of zero means the mesh was not found closed, and in the transparent queues back
    // faces can show through the front ones.
    bool cull = gpu.frontFace != 0 && item.queue < DrawOrder::kFirstTransparentQueue;
    if (cull) {
        Bounds around = mesh.bounds();
        const Vector3 eye = Vector3(glm::inverse(model) * Vector4(view.position, 1));
        // A world distance grows most in mesh space along the axis with the smallest scale. With a
        // near plane of 0.1 and scales 2, 1 and 0.5, the extents grow by 0.2 / 0.5 = 0.4.
        const float shortest = std::min(
            {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        // The near plane's corners lie further from the eye than its middle.
        const float margin = 2.0f * view.camera->nearClipPlane;
        around.extents += Vector3(shortest > 1e-12f ? margin / shortest : 1e30f);
        cull = !around.Contains(eye);
    }
    unsigned front = 0;
    if (cull) {
        // A mirrored object turns every triangle the other way.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
        front = mirrored ? (gpu.frontFace == GL_CCW ? GL_CW : GL_CCW) : gpu.frontFace;
    }
    // The record mirrors what GL has set, so runs of meshes with the same winding cost no GL
    // calls.
    if (front == state.frontFace) return;
    if (front == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        if (state.frontFace == 0) glEnable(GL_CULL_FACE);
        glFrontFace(front);
    }
    state.frontFace = front;
}

Shader& MeshPass::UseVariant(RenderContext& ctx, const CameraView& view, const Material& m,
                             const GpuMesh& gpu, PassState& state) {
    unsigned features = 0;
    if (m.IsKeywordEnabled("_ALPHATEST_ON")) features |= ShaderLibrary::kAlphaTest;
    if (m.shader.find("Unlit") != std::string::npos) features |= ShaderLibrary::kUnlit;
    if (m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON")) features |= ShaderLibrary::kPremultiply;
    if (m.mainTexture) features |= ShaderLibrary::kTextured;
    if (gpu.tinted) features |= ShaderLibrary::kVertexColor;
    Shader& s = ctx.shaders.lit(features);
    if (state.shader != &s) s.Use();
    state.shader = &s;
    // Uniform values stay with their program, so a variant needs the frame's values once per pass.
    // The mask has one bit per feature value, which must therefore stay below 32.
    if (!(state.ready & (1u << features))) {
        SetFrameUniforms(s, view);
        state.ready |= 1u << features;
    }
    return s;
}

// Expects an item from Collect, which has already checked that the renderer has a MeshFilter.
void MeshPass::DrawOne(RenderContext& ctx, const CameraView& view, const DrawItem& item, PassState& state) {
    const std::shared_ptr<Mesh>& mesh = item.renderer->GetComponent<MeshFilter>()->mesh;
    const GpuMesh* gpu = ctx.cache.Get(mesh);
    // Upload drops triangles with bad indices, so a mesh that is not empty can still have nothing
    // to draw.
    if (!gpu || gpu->indexCount == 0) return;
    const Material& m = *item.material;
    Shader& s = UseVariant(ctx, view, m, *gpu, state);
    Matrix4 model = item.renderer->transform().localToWorldMatrix();
    s.Set("uModel", model);
    s.Set("uNormalMat", NormalMatrix(model));
    s.Set("uColor", m.color);
    s.Set("uTexST", Vector4(m.mainTextureScale, m.mainTextureOffset));
    s.Set("uEmission", Vector3(m.emission));
    // Smoothness 0, 0.5 and 1 give 2, 64 and 2048. The highlight strength rises with it: 72 / 25 *
    // 0.5 = 1.44 at smoothness 0.5, and none at 0.
    const float shininess = std::exp2(10.0f * m.smoothness + 1.0f);
    s.Set("uShininess", shininess);
    s.Set("uHighlight", (shininess + 8.0f) / 25.0f * m.smoothness);
    s.Set("uRim", m.smoothness * 0.25f);
    s.Set("uMetallic", m.metallic);
    s.Set("uCutoff", m.HasProperty("_Cutoff") ? m.GetFloat("_Cutoff") : 0.5f);
    if (m.mainTexture) glBindTexture(GL_TEXTURE_2D, ctx.cache.Get(m.mainTexture, true));
    GlState::ApplyMaterial(m);
    CullBackFaces(state, *gpu, *mesh, item, model, view);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void MeshPass::DrawSky(RenderContext& ctx, const CameraView& view) {
    Shader& s = ctx.shaders.sky();
    s.Use();
    s.Set("uInvViewProj", glm::inverse(view.viewProjection));
    s.Set("uCameraPos", view.position);
    s.Set("uTop", view.camera->skyTopColor);
    s.Set("uHorizon", view.camera->skyHorizonColor);
    s.Set("uGround", view.camera->skyGroundColor);
    // With no depth test the sky paints over whatever it covers, so it has to come before the
    // meshes; the depth buffer is left untouched for them.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // No vertex buffers are read, but a core profile context still needs a vertex array bound to
    // draw.
    static unsigned emptyVao = 0;
    if (!emptyVao) glGenVertexArrays(1, &emptyVao);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    GlState::Opaque();
}

void MeshPass::DrawOutlines(RenderContext& ctx, const CameraView& view) {
    World* world = World::current();
    if (!world) return;
    auto outlines = world->FindObjectsOfType<Outline>();
    if (outlines.empty()) return;
    glEnable(GL_STENCIL_TEST);
    for (Outline* o : outlines)
        if (o->outlineWidth > 0 && view.camera->SeesLayer(o->gameObject()->layer()))
            DrawOutline(ctx, view, *o);
    glDisable(GL_STENCIL_TEST);
    // DrawOutline ends with stencil writes masked off, and that mask would outlast this pass.
    glStencilMask(0xFF);
    GlState::Opaque();
}

// Marks all the object's active parts before drawing a hull for any, so no outline appears where
// one part overlaps another.
void MeshPass::DrawOutline(RenderContext& ctx, const CameraView& view, const Outline& outline) {
    std::vector<std::pair<const GpuMesh*, Matrix4>> parts;
    for (MeshRenderer* r : outline.gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        auto* f = r->GetComponent<MeshFilter>();
        // These pointers are held across further Gets, which leave them valid; a Sweep before the
        // drawing might not.
        if (const GpuMesh* g = f ? ctx.cache.Get(f->mesh) : nullptr)
            parts.push_back({g, r->transform().localToWorldMatrix()});
    }
    if (parts.empty()) return;
    Shader& s = ctx.shaders.outline();
    s.Use();
    s.Set("uViewProj", view.viewProjection);
    // Widths count pixels of a viewport 1920 high: at 540 x 960 the last factor is 0.5, so a width
    // of 4 covers 2 real pixels. 2 / size turns pixels into the -1 to 1 range.
    s.Set("uPixelToNdc", Vector2(2.0f / view.viewportWidth, 2.0f / view.viewportHeight) *
                             (static_cast<float>(view.viewportHeight) / 1920.0f));
    auto drawAll = [&](float width) {
        s.Set("uWidth", width);
        for (auto& [g, model] : parts) {
            s.Set("uModel", model);
            s.Set("uNormalMat", NormalMatrix(model));
            glBindVertexArray(g->vao);
            glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
    };
    // Mark the object itself, then draw the widened hull only outside the mark.
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    // OutlineAll also marks what other objects hide. Otherwise equal depth must pass, since the
    // mesh pass may already have written this object's own depth. The choice holds for both
    // drawAll calls.
    glDepthFunc(outline.outlineMode == OutlineMode::OutlineAll ? GL_ALWAYS : GL_LEQUAL);
    drawAll(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The hull fails wherever the object was marked, which leaves the rim; the zero mask keeps the
    // hull from adding marks of its own.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilMask(0x00);
    s.Set("uColor", outline.outlineColor);
    GlState::AlphaBlend(false);
    drawAll(outline.outlineWidth);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace engine::detail
