#include "platform/render/detail/MeshWinding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <glm/gtc/type_precision.hpp>

namespace engine::detail {
namespace {

// Corners that are nearly at the same place are one corner: a closed mesh splits its vertices
// along texture and normal seams, and a seam's two copies come out of different sums (a ring
// closing at 2 pi, a cap's rim against the side's) that differ in the last bits.
class Places {
  public:
    explicit Places(const std::vector<Vector3>& positions) {
        Vector3 lo(0), hi(0);
        for (const Vector3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const Vector3 size = hi - lo;
        tolerance_ = std::max({size.x, size.y, size.z, 1e-6f}) * 1e-5f;
        cell_ = tolerance_ * 4;
        cells_.reserve(positions.size());
        where_.reserve(positions.size());
        next_.reserve(positions.size());
    }

    uint32_t Of(const Vector3& p) {
        const glm::i64vec3 home = glm::i64vec3(glm::floor(p / cell_));
        // Neighbouring cells count only along the axes where p lies within reach of the border.
        glm::i64vec3 toward(0);
        for (int a = 0; a < 3; ++a) {
            const float inCell = p[a] - float(home[a]) * cell_;
            toward[a] = inCell < tolerance_ ? -1 : inCell > cell_ - tolerance_ ? 1 : 0;
        }
        for (int mask = 0; mask < 8; ++mask) {
            glm::i64vec3 c = home;
            bool used = true;
            for (int a = 0; a < 3; ++a)
                if (mask & (1 << a)) {
                    used = used && toward[a] != 0;
                    c[a] += toward[a];
                }
            if (!used) continue;
            auto it = cells_.find(Key(c));
            if (it == cells_.end()) continue;
            for (uint32_t id = it->second; id != kNone; id = next_[id])
                if (glm::all(glm::lessThanEqual(glm::abs(where_[id] - p), Vector3(tolerance_)))) return id;
        }
        const uint32_t id = uint32_t(where_.size());
        where_.push_back(p);
        auto [cell, fresh] = cells_.try_emplace(Key(home), id);
        next_.push_back(fresh ? kNone : cell->second);
        cell->second = id;
        return id;
    }

  private:
    static std::tuple<int64_t, int64_t, int64_t> Key(const glm::i64vec3& c) { return {c.x, c.y, c.z}; }
    struct CellHash {
        size_t operator()(const std::tuple<int64_t, int64_t, int64_t>& c) const {
            return (size_t(std::get<0>(c)) * 73856093u) ^ (size_t(std::get<1>(c)) * 19349663u) ^
                   (size_t(std::get<2>(c)) * 83492791u);
        }
    };

    static constexpr uint32_t kNone = ~0u;
    float tolerance_ = 0, cell_ = 1;
    std::vector<Vector3> where_;
    std::vector<uint32_t> next_;  // the place filed before this one in the same cell
    std::unordered_map<std::tuple<int64_t, int64_t, int64_t>, uint32_t, CellHash> cells_;  // the last filed
};

}  // namespace

MeshWinding::Kind MeshWinding::Of(const std::vector<Vector3>& positions,
                                  const std::vector<uint32_t>& indices) {
    if (indices.size() < 12) return Kind::Open;  // fewer than four triangles close nothing
    Places places(positions);
    std::vector<uint32_t> place(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) place[i] = places.Of(positions[i]);
    // Each edge of a closed surface is walked once each way, by the two triangles that share it.
    std::vector<uint64_t> edges;
    edges.reserve(indices.size());
    auto key = [](uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; };
    double volume = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t c[3] = {place[indices[t]], place[indices[t + 1]], place[indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) return Kind::Open;
        for (int e = 0; e < 3; ++e) edges.push_back(key(c[e], c[(e + 1) % 3]));
        const Vector3 &a = positions[indices[t]], &b = positions[indices[t + 1]],
                      &d = positions[indices[t + 2]];
        volume += double(glm::dot(a, glm::cross(b, d)));
    }
    std::sort(edges.begin(), edges.end());
    if (std::adjacent_find(edges.begin(), edges.end()) != edges.end()) return Kind::Open;
    // Closed when the edges walked the other way are the same set.
    std::vector<uint64_t> reversed(edges.size());
    std::transform(edges.begin(), edges.end(), reversed.begin(),
                   [](uint64_t e) { return (e << 32) | (e >> 32); });
    std::sort(reversed.begin(), reversed.end());
    if (reversed != edges) return Kind::Open;
    if (volume == 0) return Kind::Open;
    // The signed volume is positive when cross(b - a, d - a) points outward.
    return volume > 0 ? Kind::CrossOutward : Kind::CrossInward;
}

MeshWinding::Kind MeshWinding::Facing(const std::vector<Vector3>& positions,
                                      const std::vector<uint32_t>& indices) {
    auto drawn = [&](size_t t) {
        return indices[t] < positions.size() && indices[t + 1] < positions.size() &&
               indices[t + 2] < positions.size();
    };
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (drawn(t))
            for (int k = 0; k < 3; ++k) {
                lo = glm::min(lo, positions[indices[t + k]]);
                hi = glm::max(hi, positions[indices[t + k]]);
            }
    // An open surface's volume depends on where it is seen from; the middle keeps both sides fair.
    const glm::dvec3 middle = (glm::dvec3(lo) + glm::dvec3(hi)) * 0.5;
    double volume = 0, scale = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (!drawn(t)) continue;
        const glm::dvec3 a = glm::dvec3(positions[indices[t]]) - middle,
                         b = glm::dvec3(positions[indices[t + 1]]) - middle,
                         d = glm::dvec3(positions[indices[t + 2]]) - middle;
        const double v = glm::dot(a, glm::cross(b, d));
        volume += v;
        scale += std::abs(v);
    }
    // Flat, or as much turned one way as the other.
    if (std::abs(volume) <= 1e-3 * scale || scale == 0) return Kind::Open;
    return volume > 0 ? Kind::CrossOutward : Kind::CrossInward;
}

}  // namespace engine::detail
