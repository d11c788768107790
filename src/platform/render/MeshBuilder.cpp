/*
 * Gathers vertices, triangles and charts, then turns them into a Mesh whose texture coordinates
 * come from packing the charts' rectangles. Positions, normals, chart coordinates and colours are
 * parallel arrays under one index, and a chart is a contiguous range of it, so a chart's vertices
 * must be added before the next chart begins. AddSurface and AddDisc open a chart of their own and
 * feed AddVertex and AddTriangle. Final texture coordinates exist only from Build on, because
 * packing needs the size of every chart.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/Mesh.h"

namespace engine {
namespace {

// Space between charts, as a share of the atlas: a few texels even on small textures, so
// filtering and brushes do not bleed from one chart into the next.
constexpr float kGap = 1.0f / 64;

// The fallback stands in for vectors too short to have a usable direction, which would otherwise
// divide by nearly zero.
Vector3 SafeNormalize(const Vector3& v, const Vector3& fallback) {
    float len = glm::length(v);
    return len > 1e-12f ? v / len : fallback;
}

// Sums the chords between steps + 1 samples of one parameter line. AddSurface passes its cell
// count as steps, so the result is the length of the mesh's edges rather than of the smooth curve.
float PolylineLength(const MeshBuilder::Surface& s, bool alongU, float at, int steps) {
    float length = 0;
    Vector3 prev = alongU ? s(0, at) : s(at, 0);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / steps;
        Vector3 p = alongU ? s(t, at) : s(at, t);
        length += glm::length(p - prev);
        prev = p;
    }
    return length;
}

}  // namespace

void MeshBuilder::BeginChart(Vector2 size) {
    if (!charts_.empty()) charts_.back().end = uint32_t(positions_.size());
    // The range starts empty and AddVertex extends it. The lower bound on the size keeps the
    // packed side above zero, since Build divides by it.
    charts_.push_back(
        {uint32_t(positions_.size()), uint32_t(positions_.size()), glm::max(size, Vector2(1e-4f))});
}

uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& chartUv) {
    // Vertices added before any BeginChart still need a chart to belong to, so they get a 1 x 1
    // one.
    if (charts_.empty()) BeginChart({1, 1});
    positions_.push_back(position);
    normals_.push_back(normal);
    // Clamping keeps a vertex inside its own rectangle; outside it, the chart could run over a
    // neighbour in the atlas.
    chartUvs_.push_back(glm::clamp(chartUv, Vector2(0), Vector2(1)));
    colors_.push_back(color_);
    charts_.back().end = uint32_t(positions_.size());
    return uint32_t(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddSurface(const Surface& surface, int cols, int rows, bool flip, const Shade& shade,
                             const ForEach& inRows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    float width = 0, height = 0;
    // One line is not enough to size the chart: a sphere has zero width at v = 0 and v = 1 and its
    // full equator at v = 0.5. The longest of three is taken.
    for (float at : {0.0f, 0.5f, 1.0f}) {
        width = std::max(width, PolylineLength(surface, true, at, cols));
        height = std::max(height, PolylineLength(surface, false, at, rows));
    }
    BeginChart({width, height});
    const float h = 1e-3f;
    struct GridVertex {
        Vector3 position, normal;
        Color color;
    };
    std::vector<GridVertex> grid(size_t(rows + 1) * size_t(cols + 1));
    // Each call writes only the slots of row j and leaves the builder's arrays alone, which is
    // what lets inRows run the rows in any order or at once.
    auto row = [&](size_t j) {
        for (int i = 0; i <= cols; ++i) {
            float u = float(i) / cols, v = float(j) / rows;
            Vector3 p = surface(u, v);
            // Central differences, pulled inside the square at its edges; at a pole (du collapses)
            // step a little away from it.
            auto du = [&](float vv) {
                return surface(std::min(u + h, 1.0f), vv) - surface(std::max(u - h, 0.0f), vv);
            };
            Vector3 su = du(v);
            if (glm::length(su) < 1e-9f) su = du(v < 0.5f ? v + 0.02f : v - 0.02f);
            Vector3 sv = surface(u, std::min(v + h, 1.0f)) - surface(u, std::max(v - h, 0.0f));
            Vector3 n = SafeNormalize(glm::cross(sv, su), kUp);
            grid[j * size_t(cols + 1) + size_t(i)] = {p, flip ? -n : n, shade ? shade(u, v) : color_};
        }
    };
    if (inRows)
        inRows(size_t(rows + 1), row);
    else
        for (int j = 0; j <= rows; ++j) row(size_t(j));
    // AddVertex takes its colour from color_, so the loop borrows that field for each grid colour
    // and puts the caller's colour back afterwards.
    const Color before = color_;
    uint32_t base = uint32_t(positions_.size());
    // Vertices are appended here in one fixed order, however the rows were computed. The index
    // formula below relies on it.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const GridVertex& g = grid[size_t(j) * size_t(cols + 1) + size_t(i)];
            color_ = g.color;
            AddVertex(g.position, g.normal, {float(i) / cols, float(j) / rows});
        }
    color_ = before;
    // Row-major index: with cols = 2 a row holds 3 vertices, so i = 1, j = 1 gives base + 4.
    auto at = [&](int i, int j) { return base + uint32_t(j * (cols + 1) + i); };
    auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
        Vector3 ab = positions_[b] - positions_[a], ac = positions_[c] - positions_[a];
        // The cross product and the squared longest edge both grow with the square of the scale,
        // so this test drops slivers relative to their own size and treats tiny and huge surfaces
        // alike. At a pole, where two corners of a cell coincide, one of its two triangles goes
        // and the other stays.
        float longest = std::max({glm::dot(ab, ab), glm::dot(ac, ac), glm::dot(ac - ab, ac - ab)});
        if (glm::length(glm::cross(ab, ac)) <= 1e-6f * longest) return;
        if (flip)
            AddTriangle(a, c, b);
        else
            AddTriangle(a, b, c);
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            emit(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            emit(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
}

void MeshBuilder::AddDisc(const Vector3& center, const Vector3& normal, float radius, int segments) {
    segments = std::max(segments, 3);
    Vector3 n = SafeNormalize(normal, kUp);
    // The helper axis must not be nearly parallel to n, or the cross product would vanish and
    // could not be normalized. A disc facing straight up therefore uses kRight.
    Vector3 side = std::abs(n.y) < 0.9f ? kUp : kRight;
    Vector3 x = glm::normalize(glm::cross(side, n));
    Vector3 y = glm::cross(n, x);
    BeginChart({2 * radius, 2 * radius});
    uint32_t c = AddVertex(center, n, {0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        float a = 2 * float(M_PI) * i / segments;
        AddVertex(center + (x * std::cos(a) + y * std::sin(a)) * radius, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        // Rim vertices follow the centre directly, and the modulo closes the ring: with 24
        // segments the last triangle joins c + 24 to c + 1.
        uint32_t a = c + 1 + uint32_t(i), b = c + 1 + uint32_t((i + 1) % segments);
        // Order so that the triangle faces along n.
        if (glm::dot(glm::cross(positions_[a] - positions_[c], positions_[b] - positions_[c]), n) > 0)
            AddTriangle(c, a, b);
        else
            AddTriangle(c, b, a);
    }
}

float MeshBuilder::PackCharts(const std::vector<Chart>& charts, std::vector<Vector2>& offsets) {
    // Shelf packing, tallest first; of a few shelf widths the one giving the squarest atlas wins.
    std::vector<size_t> order(charts.size());
    std::iota(order.begin(), order.end(), 0);
    // With the tallest first, the first chart on a shelf sets its height. The stable sort keeps
    // charts of equal height in their original order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return charts[a].size.y > charts[b].size.y; });
    float area = 0, widest = 0;
    for (const Chart& c : charts) {
        area += c.size.x * c.size.y;
        widest = std::max(widest, c.size.x);
    }
    float bestSide = INFINITY;
    for (int step = 0; step <= 12; ++step) {
        // Trial widths run from 0.8 to 2.0 times the root of the total area, for example 1.6 to 4
        // for an area of 4, but never below the widest chart, so each chart fits on a shelf.
        float shelfWidth = std::max(widest, std::sqrt(area) * (0.8f + 0.1f * step));
        std::vector<Vector2> at(charts.size());
        float x = 0, y = 0, shelfHeight = 0, usedWidth = 0;
        for (size_t i : order) {
            Vector2 s = charts[i].size;
            if (x > 0 && x + s.x > shelfWidth) {
                y += shelfHeight;
                x = 0;
                shelfHeight = 0;
            }
            // Stored under the chart's original index, not its sorted place, so Build can pair
            // offsets[k] with charts_[k].
            at[i] = {x, y};
            x += s.x;
            usedWidth = std::max(usedWidth, x);
            shelfHeight = std::max(shelfHeight, s.y);
        }
        float side = std::max(usedWidth, y + shelfHeight);
        if (side < bestSide) {
            bestSide = side;
            offsets = std::move(at);
        }
    }
    return bestSide;
}

// Copies the arrays and leaves the builder unchanged, so more can be added and Build called again.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->positions = positions_;
    mesh->normals = normals_;
    mesh->colors = colors_;
    mesh->indices = indices_;
    mesh->uvs.assign(positions_.size(), Vector2(0));
    if (!charts_.empty()) {
        // The gap is a share of the final atlas: guess the side without gaps, then pack again
        // with every chart grown by one gap (half on each side).
        std::vector<Vector2> offsets;
        // If the charts alone pack into a side of 2, the gap is 2 / 64 = 0.03125 world units.
        float gap = PackCharts(charts_, offsets) * kGap;
        std::vector<Chart> padded = charts_;
        for (Chart& c : padded) c.size += Vector2(gap);
        float side = PackCharts(padded, offsets);
        for (size_t k = 0; k < charts_.size(); ++k) {
            const Chart& c = charts_[k];
            Vector2 origin = offsets[k] + Vector2(gap * 0.5f);
            // The unpadded size is used here, so the padding stays empty around the chart. One
            // common divisor keeps the texel density equal: origin 0.5, chart coordinate 0.5, size
            // 1 and side 2 give (0.5 + 0.5) / 2 = 0.5.
            for (uint32_t v = c.first; v < c.end; ++v) mesh->uvs[v] = (origin + chartUvs_[v] * c.size) / side;
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
