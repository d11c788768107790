/*
 * Copies a rectangle of the framebuffer into a Picture and saves a Picture as a PNG. GL delivers
 * the bottom row first, so the reader flips the rows into the top-first order the writer expects.
 */
#include "platform/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>

namespace engine {

bool Screenshot::WritePng(const Picture& image, const std::string& path, std::string* error) {
    if (image.empty()) {
        if (error) *error = "nothing was rendered to write to " + path;
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // Passing ec stops a failure here from throwing; if the folder is still missing, the write
    // below fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

Picture Screenshot::ReadFramebuffer(int x, int y, int width, int height) {
    Picture img;
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    std::vector<uint8_t> bottomFirst(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    img.rgba.resize(bottomFirst.size());
    const size_t row = size_t(width) * 4;
    // With height 3, picture rows 0, 1 and 2 come from GL rows 2, 1 and 0.
    for (int r = 0; r < height; ++r)
        std::memcpy(&img.rgba[r * row], &bottomFirst[(height - 1 - r) * row], row);
    // The picture is of the screen, not of how translucent its last layer was.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

}  // namespace engine
