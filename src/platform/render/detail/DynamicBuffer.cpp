/*
 * Streams CPU-built vertices through one growing GL buffer. The constructor records the vertex
 * layout once, Upload replaces the contents from the start, and Draw takes a range that must lie
 * within the last upload. A GL context must be current from construction to destruction.
 */
#include "platform/render/detail/DynamicBuffer.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::detail {

DynamicBuffer::DynamicBuffer() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The attribute pointers below capture the buffer bound now, so Draw needs only the vertex
    // array.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const int stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
}

DynamicBuffer::~DynamicBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void DynamicBuffer::Upload(const std::vector<SpriteVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = vertices.size() * sizeof(SpriteVertex);
    if (bytes > capacity_) {
        // Doubling spares reallocations: a first upload of 3600 bytes reserves 7200, and later
        // ones up to that size reuse the storage.
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, capacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void DynamicBuffer::Draw(int first, int count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, first, count);
    glBindVertexArray(0);
}

}  // namespace engine::detail
