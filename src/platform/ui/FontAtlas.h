#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Texture;

// Glyph bitmaps packed in shelves on one texture (white, coverage in alpha). When it is full it
// starts over: generation() changes and every glyph must be asked for again.
class FontAtlas {
  public:
    struct Slot {
        int x = 0, y = 0, w = 0, h = 0;
    };
    explicit FontAtlas(int size = 2048);

    // Copies a top-row-first coverage bitmap in; nullopt when it cannot fit even an empty atlas.
    std::optional<Slot> Add(const uint8_t* coverage, int w, int h);
    void Clear();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    uint64_t generation() const { return generation_; }
    int size() const { return size_; }

  private:
    std::optional<Slot> Allocate(int w, int h);

    int size_;
    std::shared_ptr<Texture> texture_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 1;
};

}  // namespace engine
