/*
 * Softens the picture in the viewport: Blur shrinks it into one of two small textures, Round
 * passes it back and forth between them, and a last draw blends it over the screen. Shaders and
 * targets are made on first use, and EnsureTargets gives the targets new storage when the size
 * changes. The GL context must be current throughout, also in the destructor. Afterwards the
 * original draw framebuffer is bound again, but scissoring, depth testing, depth writes and
 * blending are left off, so later passes set what they need.
 */
#include "platform/render/detail/BlurPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/PostProcessVolume.h"
#include "platform/render/detail/Shader.h"

namespace engine::detail {
namespace {

// One triangle covering the screen, from the vertex number alone: no vertex buffer needed.
const char* kScreenVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nine taps of a Gaussian along one axis.
const char* kBlurFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
const float kWeights[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540540, 0.0162162);
void main() {
    vec3 sum = texture(uSource, vUv).rgb * kWeights[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(uSource, vUv + uStep * float(i)).rgb * kWeights[i];
        sum += texture(uSource, vUv - uStep * float(i)).rgb * kWeights[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

// The weight goes out as alpha, so blending yields blurred * tint * weight + screen * (1 -
// weight); at 0.25 a quarter of the result is blur.
const char* kCompositeFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uTint;
uniform float uWeight;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uSource, vUv).rgb * uTint.rgb, uWeight);
}
)";

}  // namespace

BlurPass::BlurPass() = default;

BlurPass::~BlurPass() {
    Release();
}

void BlurPass::Release() {
    // The two names are generated together, so the first stands for both; zeroing them makes a
    // second call harmless.
    if (texture_[0]) glDeleteTextures(2, texture_);
    if (fbo_[0]) glDeleteFramebuffers(2, fbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    texture_[0] = texture_[1] = fbo_[0] = fbo_[1] = vao_ = 0;
}

void BlurPass::Apply(int x, int y, int width, int height) {
    const PostProcessVolume* volume = PostProcessVolume::ActiveBlur();
    if (!volume || width <= 0 || height <= 0) return;
    Blur(*volume, x, y, width, height);
}

void BlurPass::EnsureTargets(int width, int height) {
    if (width == width_ && height == height_ && fbo_[0]) return;
    // The core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes.
    if (!vao_) glGenVertexArrays(1, &vao_);
    if (!fbo_[0]) {
        glGenFramebuffers(2, fbo_);
        glGenTextures(2, texture_);
    }
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, texture_[i]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Taps beyond the border repeat the edge pixel instead of wrapping round to the opposite
        // side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_[i], 0);
    }
    width_ = width;
    height_ = height;
}

// Source and target must differ, since sampling a texture while drawing into it is undefined. The
// step is in texture coordinates and runs along one axis per call.
void BlurPass::Round(unsigned source, unsigned target, float dx, float dy) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_[target]);
    glBindTexture(GL_TEXTURE_2D, texture_[source]);
    blur_->Set("uStep", Vector2(dx, dy));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void BlurPass::Blur(const PostProcessVolume& volume, int x, int y, int width, int height) {
    if (!blur_) {
        blur_ = std::make_unique<Shader>(kScreenVs, kBlurFs, "blur");
        composite_ = std::make_unique<Shader>(kScreenVs, kCompositeFs, "blur composite");
    }
    GLint screen = 0;
    // Read before EnsureTargets, which may bind its own framebuffers; the caller's is needed as
    // blit source and as final target.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    // A 1280 by 720 viewport gives 320 by 180.
    const int w = std::max(1, width / kDownsample), h = std::max(1, height / kDownsample);
    EnsureTargets(w, h);

    // The scissor would cut the blit as well as the draws, and the blur rounds must overwrite
    // their target, not blend with it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(screen));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_[0]);
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);

    const PostProcessProfile& profile = *volume.profile;
    glViewport(0, 0, w, h);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    blur_->Use();
    blur_->Set("uSource", 0);
    // With spread 1 and w 320 the step is one texel, so the nine taps reach four texels, about 16
    // screen pixels, to each side.
    const float sx = profile.blurSpread / static_cast<float>(w),
                sy = profile.blurSpread / static_cast<float>(h);
    // Each round ends in texture 0, which the composite reads; with no iterations it still holds
    // the shrunken copy. The weights sum to about 1, so repeated rounds keep the brightness.
    for (int round = 0; round < profile.blurIterations; ++round) {
        Round(0, 1, sx, 0);
        Round(1, 0, 0, sy);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    glViewport(x, y, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    composite_->Use();
    composite_->Set("uSource", 0);
    composite_->Set("uTint", Vector4(profile.tint.r, profile.tint.g, profile.tint.b, 1));
    composite_->Set("uWeight", std::clamp(volume.weight, 0.0f, 1.0f));
    glBindTexture(GL_TEXTURE_2D, texture_[0]);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::detail
