#pragma once

#include <vector>

#include "platform/render/SpriteVertex.h"

namespace engine::detail {

// A vertex buffer refilled every draw, for geometry built on the CPU each frame.
class DynamicBuffer {
  public:
    DynamicBuffer();
    DynamicBuffer(const DynamicBuffer&) = delete;
    DynamicBuffer& operator=(const DynamicBuffer&) = delete;
    ~DynamicBuffer();

    // Draws vertices[first, first + count) as triangles.
    void Upload(const std::vector<SpriteVertex>& vertices);
    void Draw(int first, int count) const;

  private:
    unsigned vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine::detail
