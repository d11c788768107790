#include "platform/render/detail/MeshWinding.h"

#include <cstring>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine::detail {
namespace {

// Corners at the same place are one corner: a closed mesh splits its vertices along texture and
// normal seams.
struct PlaceHash {
    size_t operator()(const std::tuple<uint32_t, uint32_t, uint32_t>& p) const {
        return (size_t(std::get<0>(p)) * 73856093u) ^ (size_t(std::get<1>(p)) * 19349663u) ^
               (size_t(std::get<2>(p)) * 83492791u);
    }
};

uint32_t Bits(float v) {
    if (v == 0) v = 0;  // -0 and 0 are one place
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

MeshWinding::Kind MeshWinding::Of(const std::vector<Vector3>& positions,
                                  const std::vector<uint32_t>& indices) {
    if (indices.size() < 12) return Kind::Open;  // fewer than four triangles close nothing
    std::unordered_map<std::tuple<uint32_t, uint32_t, uint32_t>, uint32_t, PlaceHash> places;
    std::vector<uint32_t> place(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3& p = positions[i];
        place[i] =
            places.try_emplace({Bits(p.x), Bits(p.y), Bits(p.z)}, uint32_t(places.size())).first->second;
    }
    // Each edge of a closed surface is walked once each way, by the two triangles that share it.
    std::unordered_map<uint64_t, int> edges;
    edges.reserve(indices.size());
    auto key = [](uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; };
    double volume = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t c[3] = {place[indices[t]], place[indices[t + 1]], place[indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) return Kind::Open;
        for (int e = 0; e < 3; ++e)
            if (++edges[key(c[e], c[(e + 1) % 3])] > 1) return Kind::Open;
        const Vector3 &a = positions[indices[t]], &b = positions[indices[t + 1]],
                      &d = positions[indices[t + 2]];
        volume += double(glm::dot(a, glm::cross(b, d)));
    }
    for (const auto& [edge, count] : edges)
        if (!edges.count(key(uint32_t(edge & 0xFFFFFFFFu), uint32_t(edge >> 32)))) return Kind::Open;
    if (volume == 0) return Kind::Open;
    // The signed volume is positive when cross(b - a, d - a) points outward.
    return volume > 0 ? Kind::CrossOutward : Kind::CrossInward;
}

}  // namespace engine::detail
