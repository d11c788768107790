#pragma once

#include <cstdint>
#include <vector>

#include "platform/MathTypes.h"

namespace engine::detail {

// Whether a triangle list closes around a volume, and which way its triangles turn: whether
// cross(b - a, c - a) of a triangle (a, b, c) points out of the volume or into it. Only a closed
// surface may hide its far side: anything else can be seen from behind.
class MeshWinding {
  public:
    enum class Kind { Open, CrossOutward, CrossInward };

    static Kind Of(const std::vector<Vector3>& positions, const std::vector<uint32_t>& indices);
    // Which way the triangles of a surface known to hide its inside turn, closed or not: by the
    // volume they enclose seen from the middle of their box. Open when they enclose none.
    static Kind Facing(const std::vector<Vector3>& positions, const std::vector<uint32_t>& indices);
};

}  // namespace engine::detail
