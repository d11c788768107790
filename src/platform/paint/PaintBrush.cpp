#include "platform/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace engine {
namespace {

uint8_t ToWeight(float w, float opacity) {
    return static_cast<uint8_t>(w * opacity * 255.0f + 0.5f);
}

// Bilinear alpha at (u, v) in [0, 1]^2.
float MaskAlpha(const Texture& mask, float u, float v) {
    float x = u * mask.width() - 0.5f, y = v * mask.height() - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    float a00 = mask.GetPixel(x0, y0).a, a10 = mask.GetPixel(x0 + 1, y0).a;
    float a01 = mask.GetPixel(x0, y0 + 1).a, a11 = mask.GetPixel(x0 + 1, y0 + 1).a;
    return (a00 * (1 - fx) + a10 * fx) * (1 - fy) + (a01 * (1 - fx) + a11 * fx) * fy;
}

// Squared distances (in units of the radius) go to fixed point so that the clamps stay in
// integers: float selects keep GCC from vectorising these loops.
constexpr float kOne = 4096;

int32_t FixedDistance2(float dx, float dy) {
    return int32_t((dx * dx + dy * dy) * kOne);
}

struct RoundProfile {
    float cx, inv, scale, perStep;
    int32_t inner2, span;
    uint8_t full;
};

// The profile comes by value: `row` may alias anything, and fields read through a reference
// would be reloaded on every texel.
void HardRow(const RoundProfile p, float dy, int x0, int w, uint8_t* row) {
    for (int i = 0; i < w; ++i)
        row[i] = FixedDistance2((float(x0 + i) + 0.5f - p.cx) * p.inv, dy) <= int32_t(kOne) ? p.full : 0;
}

void SoftRow(const RoundProfile p, float dy, int x0, int w, uint8_t* row) {
    const float cx = p.cx, inv = p.inv, perStep = p.perStep, scale = p.scale;
    const int32_t inner2 = p.inner2, span = p.span;
    for (int i = 0; i < w; ++i) {
        int32_t q = FixedDistance2((float(x0 + i) + 0.5f - cx) * inv, dy) - inner2;
        q = std::min(std::max(q, 0), span);
        const float t = float(q) * perStep;
        row[i] = uint8_t(int32_t((1 - t * t * (3 - 2 * t)) * scale + 0.5f));
    }
}

// Full strength out to `hardness` of the radius, then a smooth fall to nothing at the rim, over
// the squared distance (no square root).
void RasterizeRound(float cx, float cy, float radius, float hardness, float opacity, int x0, int y0, int w,
                    int h, uint8_t* out) {
    const float inner = std::clamp(hardness, 0.0f, 1.0f);
    RoundProfile p{cx, 1 / radius, opacity * 255.0f, 0, int32_t(inner * inner * kOne), 0, 0};
    p.span = int32_t(kOne) - p.inner2;
    p.perStep = p.span > 0 ? 1.0f / float(p.span) : 0;
    p.full = uint8_t(p.scale + 0.5f);
    auto* rowOf = p.span > 0 ? SoftRow : HardRow;
    for (int j = 0; j < h; ++j) rowOf(p, (float(y0 + j) + 0.5f - cy) * p.inv, x0, w, out + size_t(j) * w);
}

void RasterizeMask(const Texture& mask, float cx, float cy, float radius, float opacity, int x0, int y0,
                   int w, int h, uint8_t* out) {
    const float inv = 0.5f / radius;
    for (int j = 0; j < h; ++j) {
        const float v = (y0 + j + 0.5f - cy) * inv + 0.5f;
        for (int i = 0; i < w; ++i) {
            const float u = (x0 + i + 0.5f - cx) * inv + 0.5f;
            bool inside = u >= 0 && u <= 1 && v >= 0 && v <= 1;
            out[j * w + i] = inside ? ToWeight(MaskAlpha(mask, u, v), opacity) : 0;
        }
    }
}

}  // namespace

void PaintBrush::Rasterize(float cx, float cy, float radius, int x0, int y0, int w, int h,
                           uint8_t* out) const {
    const float o = std::clamp(opacity, 0.0f, 1.0f);
    if (shape == BrushShape::Round) {
        RasterizeRound(cx, cy, radius, hardness, o, x0, y0, w, h, out);
    } else if (mask) {
        RasterizeMask(*mask, cx, cy, radius, o, x0, y0, w, h, out);
    } else {
        std::fill(out, out + size_t(w) * h, uint8_t(0));
    }
}

}  // namespace engine
