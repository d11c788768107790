/*
 * Scales each triangle's texture coordinates to texels and marks the texel centres it covers, by
 * testing them against its three edges inside a clamped bounding box. Overlapping triangles simply
 * write the same 1 again.
 */
#include "platform/paint/UvMask.h"

#include <algorithm>
#include <cmath>

#include "platform/MathTypes.h"
#include "platform/render/Mesh.h"

namespace engine {
namespace {

// Twice the signed area of a, b, p, so the sign tells the side of the line: (0, 0), (4, 0), (1, 2)
// gives 8.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A texel index near v, in [0, size - 1]; clamped before the cast so wild coordinates stay defined.
int Clamped(float v, int size) {
    return static_cast<int>(std::clamp(std::floor(v), 0.0f, float(size - 1)));
}

void FillTriangle(Vector2 a, Vector2 b, Vector2 c, int width, int height, std::vector<uint8_t>& mask) {
    float area = Edge(a, b, c);
    // Without area, points in line with the triangle would pass all three edge tests; NaN fails
    // the first comparison.
    if (!(std::abs(area) > 0) || !std::isfinite(area)) return;
    // Mirrored UVs wind the other way; swapping two corners lets the >= 0 tests serve both
    // windings.
    if (area < 0) std::swap(b, c);
    int x0 = Clamped(std::min({a.x, b.x, c.x}), width), x1 = Clamped(std::max({a.x, b.x, c.x}), width);
    int y0 = Clamped(std::min({a.y, b.y, c.y}), height), y1 = Clamped(std::max({a.y, b.y, c.y}), height);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 p(x + 0.5f, y + 0.5f);
            if (Edge(a, b, p) >= 0 && Edge(b, c, p) >= 0 && Edge(c, a, p) >= 0)
                mask[size_t(y) * width + x] = 1;
        }
    }
}

}  // namespace

std::vector<uint8_t> UvMask::Rasterize(const Mesh& mesh, int width, int height) {
    std::vector<uint8_t> mask(size_t(std::max(width, 0)) * std::max(height, 0), 0);
    const Vector2 size(width, height);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t i[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (std::max({i[0], i[1], i[2]}) >= mesh.uvs.size()) continue;
        FillTriangle(mesh.uvs[i[0]] * size, mesh.uvs[i[1]] * size, mesh.uvs[i[2]] * size, width, height,
                     mask);
    }
    return mask;
}

}  // namespace engine
