/*
 * Rasterises each triangle's texture coordinates onto a square grid and counts the texels claimed
 * by more than one triangle, with a separate range check on the coordinates.
 */
#include "support/UvOverlap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Mesh.h"

namespace testsupport {

using engine::Vector2;

int CountSharedTexels(const engine::Mesh& mesh, int resolution) {
    std::vector<unsigned char> hits(size_t(resolution) * resolution, 0);
    int shared = 0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Vector2 a = mesh.uvs[mesh.indices[t]] * float(resolution);
        Vector2 b = mesh.uvs[mesh.indices[t + 1]] * float(resolution);
        Vector2 c = mesh.uvs[mesh.indices[t + 2]] * float(resolution);
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // A triangle with no area covers no texel, and edge divides by this value.
        if (std::abs(area) < 1e-9f) continue;
        int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(resolution - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(resolution - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vector2 p(x + 0.5f, y + 0.5f);
                // Dividing by the signed area makes all three results positive inside the
                // triangle, whichever way it winds.
                auto edge = [&](Vector2 p0, Vector2 p1) {
                    return ((p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x)) / area;
                };
                // Keeps a centre on an edge shared by two neighbours from counting for either.
                const float eps = 1e-5f;
                // Only the second hit adds to shared, so a texel under three triangles still
                // counts once.
                if (edge(a, b) > eps && edge(b, c) > eps && edge(c, a) > eps)
                    if (++hits[size_t(y) * resolution + x] == 2) ++shared;
            }
    }
    return shared;
}

bool UvsInUnitSquare(const engine::Mesh& mesh) {
    if (mesh.uvs.size() != mesh.positions.size()) return false;
    return std::all_of(mesh.uvs.begin(), mesh.uvs.end(),
                       [](Vector2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; });
}

}  // namespace testsupport
