#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture of the screen, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    const uint8_t* Pixel(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

class Screenshot {
  public:
    // Writes a PNG; false with a reason in *error when the file cannot be written.
    static bool WritePng(const Picture& image, const std::string& path, std::string* error);
    // Reads the current GL read framebuffer's rectangle (origin bottom left) into a top-first image.
    static Picture ReadFramebuffer(int x, int y, int width, int height);
};

}  // namespace engine
