#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Texture;

// Glyph bitmaps packed in shelves on one texture (white, coverage in alpha). It starts small: when
// it is full it starts over on a texture twice as wide and high, up to its largest size, and then
// on the same texture; either way generation() changes and every glyph must be asked for again.
// A new texture leaves the old one as it was for what was already laid out on it.
class FontAtlas {
  public:
    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;
    };
    explicit FontAtlas(int maxSize = 2048, int startSize = 512);

    // Copies a top-row-first coverage bitmap in; nullopt when it cannot fit even an empty atlas.
    std::optional<Slot> Add(const uint8_t* coverage, int w, int h);
    void Clear();
    // Starts over on a bigger texture now if more than three quarters are taken, so that a text
    // about to be laid out rarely fills the atlas half-way; true if it did.
    bool GrowIfCrowded();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    uint64_t generation() const { return generation_; }
    int size() const { return size_; }

  private:
    std::optional<Slot> Allocate(int w, int h);
    void StartOver(int size);

    int size_;
    int maxSize_;
    std::shared_ptr<Texture> texture_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 1;
};

}  // namespace engine
