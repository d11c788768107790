#include "platform/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace engine {
namespace {

float RoundWeight(float distance, float hardness) {
    if (distance > 1) return 0;
    float inner = std::clamp(hardness, 0.0f, 1.0f);
    if (distance <= inner) return 1;
    float t = (distance - inner) / (1 - inner);
    return 1 - t * t * (3 - 2 * t);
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

}  // namespace

float PaintBrush::WeightAt(float dx, float dy) const {
    float w = 0;
    if (shape == BrushShape::Round) {
        w = RoundWeight(std::sqrt(dx * dx + dy * dy), hardness);
    } else if (mask && std::abs(dx) <= 1 && std::abs(dy) <= 1) {
        w = MaskAlpha(*mask, (dx + 1) * 0.5f, (dy + 1) * 0.5f);
    }
    return w * std::clamp(opacity, 0.0f, 1.0f);
}

}  // namespace engine
