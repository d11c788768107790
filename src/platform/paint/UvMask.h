#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

// Which texels of a width x height texture the mesh's texture coordinates cover: 1 where a
// texel's centre lies inside (or on the edge of) a triangle's UV image, else 0. Row 0 is v = 0.
class UvMask {
  public:
    static std::vector<uint8_t> Rasterize(const Mesh& mesh, int width, int height);
};

}  // namespace engine
