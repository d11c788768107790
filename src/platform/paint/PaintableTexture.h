#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/render/Texture.h"

namespace engine {

struct PaintBrush;

// The paint layer of one part: a CPU texture that the part's renderer shows (its own material's
// mainTexture) and that painters stamp on. It starts as a copy of the base texture, resampled to
// the layer's size. Painters skip it while it is disabled.
//
// The layer is built on first use or at Start, whichever comes first, so that content can set
// the fields after adding the component. Write the layer only through this class: it keeps a
// byte plane of the alpha channel that counters read.
class PaintableTexture : public Component {
  public:
    int textureWidth = 512;
    int textureHeight = 512;
    // Null: the renderer's material texture when the layer is built (plain white without one).
    std::shared_ptr<Texture> baseTexture;
    // Reset and restoring brushes bring the layer back to the base times this.
    Color tint{1};

    void Start() override;

    Texture& texture();
    // The base at the layer's size, untinted: the surface before anything painted it.
    const Texture& base();
    // One byte per texel, row 0 first, equal to the layer's alpha.
    const std::vector<uint8_t>& alphaPlane();
    int width();
    int height();

    void Reset();
    // A new base (resampled to the layer's size) that leaves the layer as it is: resets and
    // restoring brushes bring back this one from now on.
    void Rebase(std::shared_ptr<Texture> source);
    // Stamps the brush centred on `uv`, `radius` texels wide; returns the rectangle of texels
    // it wrote (also marked dirty on the texture).
    Texture::Rect Stamp(Vector2 uv, float radius, const PaintBrush& brush);
    // Texels per world unit across triangle `triangle` of the shown mesh: how a brush size in
    // world units becomes texels there. 0 for a bad triangle.
    float TexelsPerWorldUnit(int triangle);

  private:
    void EnsureBuilt();
    void BuildBase();
    std::shared_ptr<Texture> SourceTexture() const;
    // Blends the brush weights (weights_, one per texel of `area`) into the layer; returns the
    // rectangle it wrote.
    Texture::Rect Apply(const Texture::Rect& area, const PaintBrush& brush);

    std::shared_ptr<Texture> layer_;
    std::shared_ptr<const Texture> base_;
    std::vector<uint8_t> alpha_;
    std::vector<uint8_t> weights_;
};

}  // namespace engine
