#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

// Axis-aligned box.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    bool Contains(const Vector3& p) const;
};

// Triangle mesh data on the CPU. The renderer uploads it again whenever version changes.
class Mesh {
  public:
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;  // optional, per vertex
    std::vector<uint32_t> indices;
    // Set by the maker of a surface whose edges are open but tuck inside or under other parts, so
    // that its back faces never show from outside its bounds: the renderer then skips them there.
    bool backFacesHidden = false;

    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }
    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.size() < 3 || positions.empty(); }

    void RecalculateBounds();
    void RecalculateNormals();
    // Call after editing the arrays so bounds and the GPU copy follow.
    void MarkChanged();

  private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
