#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

// An RGBA8 texture kept on the CPU, or one of alpha bytes alone that reads as white with that
// alpha. Writers mark the rectangle they changed; the renderer uploads only that rectangle.
class Texture {
  public:
    enum class Channels { Rgba = 4, Alpha = 1 };
    Texture(int width, int height, Color fill = Color(1), Channels channels = Channels::Rgba);
    // A copy has the pixels of the original, drawn first if they were deferred.
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    // Returns a texture of the same size holding the pixels.
    using Drawing = std::function<Texture()>;
    // A texture whose pixels are drawn when something first reads or writes them: a picture that
    // is never shown, painted or read costs nothing. `draw` runs once, on whichever thread first
    // touches the pixels; the size and layout are known at once.
    static std::shared_ptr<Texture> Deferred(int width, int height, Drawing draw,
                                             Channels channels = Channels::Rgba);
    bool drawn() const { return !pending_ || pending_->done.load(std::memory_order_acquire); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes per pixel in pixels(): 4 (r, g, b, a) or 1 (a).
    int channels() const { return channels_; }
    std::string name;
    bool filterLinear = true;
    bool repeat = false;
    // Every pixel is white and only its alpha varies (a glyph atlas): the GPU keeps the alpha
    // alone, a quarter of the memory. Always so for an alpha texture.
    bool coverageOnly = false;
    bool alphaOnGpuOnly() const { return coverageOnly || channels_ == 1; }
    // Seldom read once drawn (a baked car texture): a renderer holding an exact copy may keep the
    // pixels alone, lent with LendPixels.
    bool renderOnly = false;

    // Frees the pixels; `restore` writes them back, into a buffer of the texture's size, when
    // anything next touches them. Only for a lender whose copy is exact, on the thread that reads.
    using Restore = std::function<void(uint8_t*)>;
    void LendPixels(Restore restore);
    bool pixelsLent() const { return static_cast<bool>(restore_); }

    // Row 0 is the bottom row (texture coordinate v = 0).
    uint8_t* pixels() {
        Draw();
        return pixels_.data();
    }
    const uint8_t* pixels() const {
        Draw();
        return pixels_.data();
    }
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
    struct Pending {
        Drawing draw;
        std::once_flag once;
        std::atomic<bool> done{false};
    };
    Texture(int width, int height, Channels channels, std::shared_ptr<Pending> pending);
    void Draw() const {
        if (!drawn()) DrawNow();
        if (restore_) TakePixelsBack();
    }
    void DrawNow() const;
    void TakePixelsBack() const;
    const std::vector<uint8_t>& DrawnPixels() const {
        Draw();
        return pixels_;
    }

    int width_, height_;
    int channels_ = 4;
    mutable std::vector<uint8_t> pixels_;
    Rect dirty_;
    uint64_t version_ = 1;
    std::shared_ptr<Pending> pending_;  // never changed once made, so any thread may read the pointer
    mutable Restore restore_;
};

}  // namespace engine
