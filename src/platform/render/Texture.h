#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

// An RGBA8 texture kept on the CPU. Writers mark the rectangle they changed; the renderer uploads
// only that rectangle.
class Texture {
  public:
    Texture(int width, int height, Color fill = Color(1));

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    bool filterLinear = true;
    bool repeat = false;

    // Row 0 is the bottom row (texture coordinate v = 0).
    uint8_t* pixels() { return pixels_.data(); }
    const uint8_t* pixels() const { return pixels_.data(); }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    void Fill(const Color& c);
    void CopyFrom(const Texture& other);

    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    void MarkDirty(int x, int y, int w, int h);
    void MarkAllDirty() { MarkDirty(0, 0, width_, height_); }
    const Rect& dirtyRect() const { return dirty_; }
    void ClearDirty() { dirty_ = {}; }
    uint64_t version() const { return version_; }

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    Rect dirty_;
    uint64_t version_ = 1;
};

}  // namespace engine
