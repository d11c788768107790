/*
 * Computes a mesh's bounds and smooth vertex normals from its arrays, and bumps the version that
 * tells the renderer to upload again.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace engine {

// The old box always stays inside the new one. A default Bounds is a point at the origin, so
// adding (4, 4, 4) to it gives centre (2, 2, 2), not a box around the new point alone.
void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box of an off-centre mesh to
    // the origin.
    Vector3 lo = positions[0], hi = positions[0];
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Clockwise front faces, as seen by a left-handed camera.
        Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in shared vertices.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // Vertices without triangles, or whose normals cancel out, point up instead of dividing by
        // zero.
        n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
    }
}

// Normals are not recomputed here, so call RecalculateNormals first when positions moved.
void Mesh::MarkChanged() {
    RecalculateBounds();
    ++version_;
}

}  // namespace engine
