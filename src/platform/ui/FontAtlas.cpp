/*
 * Packs glyph bitmaps left to right on shelves, opening a new shelf above when a row is full. Add
 * asks Allocate for a place and, when there is none, starts over on a larger texture or wipes the
 * largest one, which drops every earlier slot and raises the generation.
 */
#include "platform/ui/FontAtlas.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours in
}

FontAtlas::FontAtlas(int maxSize, int startSize) : size_(std::min(startSize, maxSize)), maxSize_(maxSize) {
    StartOver(size_);
    // StartOver has already counted up, so this sets the first generation back to 1.
    generation_ = 1;
}

void FontAtlas::StartOver(int size) {
    size_ = size;
    texture_ = std::make_shared<Texture>(size, size, Color(1, 1, 1, 0), Texture::Channels::Alpha);
    texture_->name = "FontAtlas";
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

void FontAtlas::Clear() {
    texture_->Fill(Color(1, 1, 1, 0));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

bool FontAtlas::GrowIfCrowded() {
    // Closed shelves count in full, the open one up to shelfX_. At size 512 a shelfY_ of 384 is
    // exactly three quarters and does not grow yet.
    const int64_t taken = int64_t(shelfY_) * size_ + int64_t(shelfX_) * shelfHeight_;
    if (size_ >= maxSize_ || taken * 4 <= int64_t(size_) * size_ * 3) return false;
    StartOver(std::min(size_ * 2, maxSize_));
    return true;
}

std::optional<FontAtlas::Slot> FontAtlas::Allocate(int w, int h) {
    int pw = w + kPadding * 2, ph = h + kPadding * 2;
    if (pw > size_ || ph > size_) return std::nullopt;
    if (shelfX_ + pw > size_) {
        // A shelf is as high as its tallest glyph, padding included.
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + ph > size_) return std::nullopt;
    Slot s{shelfX_ + kPadding, shelfY_ + kPadding, w, h};
    shelfX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return s;
}

std::optional<FontAtlas::Slot> FontAtlas::Add(const uint8_t* coverage, int w, int h) {
    auto slot = Allocate(w, h);
    // One doubling may not be enough for a very large glyph.
    while (!slot && size_ < maxSize_) {
        StartOver(std::min(size_ * 2, maxSize_));
        slot = Allocate(w, h);
    }
    if (!slot) {
        Clear();
        slot = Allocate(w, h);
        if (!slot) return std::nullopt;
    }
    uint8_t* px = texture_->pixels();
    for (int row = 0; row < h; ++row) {
        // Texture rows run bottom up; bitmaps top down.
        int ty = slot->y + (h - 1 - row);
        std::copy_n(coverage + size_t(row) * w, w, px + size_t(ty) * size_ + slot->x);
    }
    texture_->MarkDirty(slot->x, slot->y, w, h);
    return slot;
}

}  // namespace engine
