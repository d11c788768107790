/*
 * Sets the GL blend and depth state that later draws rely on, either from a material's stored
 * blend factors or from one of two fixed presets. Everything goes straight to the current context
 * and nothing is saved, so a state holds until another call replaces it. The alpha-blend preset
 * leaves depth state as it finds it, so its caller must set that.
 */
#include "platform/render/detail/GlState.h"

#include <epoxy/gl.h>

#include "platform/render/Material.h"

namespace engine::detail {

unsigned GlState::ToGl(int f) {
    switch (static_cast<BlendFactor>(f)) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::DstColor:
            return GL_DST_COLOR;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate:
            return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;  // unknown values draw opaque rather than vanish
}

void GlState::ApplyMaterial(const Material& m) {
    unsigned src = ToGl(m.GetInt("_SrcBlend")), dst = ToGl(m.GetInt("_DstBlend"));
    // One and zero give source * 1 + destination * 0, a plain overwrite, so blending can be off.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Destination alpha keeps coverage so screenshots of translucent layers stay readable.
        glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(m.zWrite() ? GL_TRUE : GL_FALSE);
    // The test stays on even when depth writes are off, so a translucent surface is still hidden
    // by nearer opaque ones.
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes: a layer drawn over a copy of the same mesh must show.
    glDepthFunc(GL_LEQUAL);
}

void GlState::AlphaBlend(bool premultiplied) {
    glEnable(GL_BLEND);
    // Premultiplied colour already holds its alpha: at alpha 0.5, weighting it by source alpha
    // would halve it a second time.
    glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void GlState::Opaque() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace engine::detail
