#pragma once

namespace engine {
class Material;
}

namespace engine::detail {

// Turns a material's "_SrcBlend" / "_DstBlend" / "_ZWrite" into GL blend and depth state.
class GlState {
  public:
    static unsigned ToGl(int blendFactor);
    static void ApplyMaterial(const Material& material);
    static void AlphaBlend(bool premultiplied);
    static void Opaque();
};

}  // namespace engine::detail
