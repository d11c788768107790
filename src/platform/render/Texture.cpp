/*
 * Holds pixels on the CPU that may be drawn late or lent out, and tracks which part has changed.
 * Code that needs the bytes calls Draw() first, which runs a deferred drawing once and then takes
 * back lent pixels. Writers finish in MarkDirty, which grows a single rectangle until ClearDirty
 * and raises the version.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
uint8_t ToByte(float v) {
    // Rounds to nearest: 0.5 becomes 127.5 and so 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height, Color fill, Channels channels)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      channels_(static_cast<int>(channels)),
      pixels_(size_t(width_) * height_ * channels_) {
    Fill(fill);
}

Texture::Texture(int width, int height, Channels channels, std::shared_ptr<Pending> pending)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      channels_(static_cast<int>(channels)),
      pending_(std::move(pending)) {
    // Marks the full rectangle without drawing; pixels_ stays empty until the first touch.
    MarkAllDirty();
}

Texture::Texture(const Texture& other)
    : name(other.name),
      filterLinear(other.filterLinear),
      repeat(other.repeat),
      width_(other.width_),
      height_(other.height_),
      channels_(other.channels_),
      pixels_(other.DrawnPixels()),
      dirty_(other.dirty_),
      version_(other.version_) {}

Texture& Texture::operator=(const Texture& other) {
    // The copy is complete before the move, so if drawing the source throws, this texture is
    // unchanged.
    if (this != &other) *this = Texture(other);
    return *this;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Drawing draw, Channels channels) {
    auto pending = std::make_shared<Pending>();
    pending->draw = std::move(draw);
    return std::shared_ptr<Texture>(new Texture(width, height, channels, std::move(pending)));
}

void Texture::DrawNow() const {
    // Threads that arrive together wait for one drawing. If it throws, the flag stays unset and
    // the next touch tries again. The release store comes last, so a thread that sees done also
    // sees the pixels.
    std::call_once(pending_->once, [this] {
        Texture drawn = pending_->draw();
        if (drawn.width_ != width_ || drawn.height_ != height_ || drawn.channels_ != channels_)
            throw std::logic_error("texture '" + name + "' was drawn at another size or layout");
        pixels_ = std::move(drawn.pixels_);
        pending_->draw = nullptr;
        pending_->done.store(true, std::memory_order_release);
    });
}

void Texture::LendPixels(Restore restore) {
    Draw();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    restore_ = std::move(restore);
}

void Texture::TakePixelsBack() const {
    Restore restore = std::move(restore_);
    // Emptied before the call, so that touching the texture from inside restore cannot start
    // another one.
    restore_ = nullptr;
    pixels_.resize(size_t(width_) * height_ * channels_);
    restore(pixels_.data());
}

Color Texture::GetPixel(int x, int y) const {
    Draw();
    // Reads outside the texture take the nearest edge pixel, whereas SetPixel ignores such writes.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * channels_];
    if (channels_ == 1) return {1, 1, 1, p[0] / 255.0f};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Draw();
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * channels_];
    if (channels_ == 1) {
        p[0] = ToByte(c.a);
    } else {
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
    }
    MarkDirty(x, y, 1, 1);
}

void Texture::Fill(const Color& c) {
    Draw();
    if (channels_ == 1) {
        std::fill(pixels_.begin(), pixels_.end(), ToByte(c.a));
    } else {
        uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
    }
    MarkAllDirty();
}

void Texture::CopyFrom(const Texture& other) {
    // Needed although the pixels are replaced: a drawing or restore still outstanding would later
    // overwrite the copy.
    Draw();
    other.Draw();
    if (other.width_ != width_ || other.height_ != height_) {
        width_ = other.width_;
        height_ = other.height_;
    }
    channels_ = other.channels_;
    pixels_ = other.pixels_;
    MarkAllDirty();
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    if (dirty_.empty()) {
        dirty_ = {x0, y0, x1 - x0, y1 - y0};
    } else {
        // The union may cover untouched pixels: {2,2,1,1} joined with {5,4,2,2} gives {2,2,5,4}.
        int dx1 = std::max(dirty_.x + dirty_.w, x1), dy1 = std::max(dirty_.y + dirty_.h, y1);
        dirty_.x = std::min(dirty_.x, x0);
        dirty_.y = std::min(dirty_.y, y0);
        dirty_.w = dx1 - dirty_.x;
        dirty_.h = dy1 - dirty_.y;
    }
    ++version_;
}

}  // namespace engine
