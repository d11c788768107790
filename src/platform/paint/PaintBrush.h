#pragma once

#include <cstdint>
#include <memory>

#include "platform/MathTypes.h"

namespace engine {

class Texture;

enum class BrushShape {
    Round,        // a disc; hardness sets how soft its rim is
    TextureMask,  // the mask texture's alpha, stretched over the brush square
};

enum class BrushBlend {
    AlphaOver,  // lays the colour over the layer
    Erase,      // lowers alpha toward 0, keeps the colour
    Restore,    // brings the layer back toward its base times the tint
};

// How a painter marks a surface. Set in content; painters read it on every stamp.
struct PaintBrush {
    BrushShape shape = BrushShape::Round;
    BrushBlend blend = BrushBlend::AlphaOver;
    // Diameter in world units; the painter turns it into texels at the hit.
    float size = 0.1f;
    Color color{1};
    float opacity = 1;
    // Round: 1 is a hard edge; lower values fade out from that share of the radius.
    float hardness = 1;
    std::shared_ptr<Texture> mask;

    // Strengths 0..255 (opacity included) of the texels x0 .. x0 + w - 1, y0 .. y0 + h - 1 of a
    // stamp centred on texel coordinates (cx, cy), `radius` texels wide; row by row into `out`.
    void Rasterize(float cx, float cy, float radius, int x0, int y0, int w, int h, uint8_t* out) const;
};

}  // namespace engine
