#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/FontAtlas.h"

namespace engine {
namespace {

// A w x h bitmap of one coverage value.
std::vector<uint8_t> Solid(int w, int h, uint8_t coverage) {
    return std::vector<uint8_t>(size_t(w) * h, coverage);
}

float CoverageAt(const Texture& texture, const FontAtlas::Slot& slot) {
    return texture.GetPixel(slot.x, slot.y).a;
}

// A full atlas starts over: on a new texture twice its side while it may grow, which leaves the old
// texture's glyphs for what was laid out on it, and on its own texture, wiped, once at its largest.
TEST(FontAtlasTest, AFullAtlasStartsOverBiggerUntilItsLargestSize) {
    struct Case {
        const char* kind;
        int maxSize;
        int sizeAfter;
        bool newTexture;
        uint8_t oldTextureShows;  // at the first glyph's place
    };
    for (const Case& c : {Case{"may grow", 64, 32, true, 200}, Case{"at its largest", 16, 16, false, 100}}) {
        SCOPED_TRACE(c.kind);
        FontAtlas atlas(c.maxSize, 16);
        const std::vector<uint8_t> glyph = Solid(10, 10, 200), other = Solid(10, 10, 100);
        auto first = atlas.Add(glyph.data(), 10, 10);
        ASSERT_TRUE(first);
        const std::shared_ptr<Texture> before = atlas.texture();
        const uint64_t generation = atlas.generation();

        auto second = atlas.Add(other.data(), 10, 10);  // a padded 12 x 12 twice is more than 16 x 16
        ASSERT_TRUE(second);
        EXPECT_NE(atlas.generation(), generation);
        EXPECT_EQ(atlas.size(), c.sizeAfter);
        EXPECT_EQ(atlas.texture()->width(), c.sizeAfter);
        EXPECT_EQ(atlas.texture() != before, c.newTexture);
        EXPECT_EQ(second->x, first->x) << "the second glyph opens the new start";
        EXPECT_EQ(second->y, first->y);
        EXPECT_NEAR(CoverageAt(*atlas.texture(), *second), 100 / 255.0f, 1e-3f);
        EXPECT_NEAR(CoverageAt(*before, *first), c.oldTextureShows / 255.0f, 1e-3f);
    }
}

// Growing ahead of a text's layout happens only past three quarters taken, and never past the
// largest size.
TEST(FontAtlasTest, ACrowdedAtlasGrowsAheadOnlyBelowItsLargestSize) {
    FontAtlas atlas(64, 32);
    const std::vector<uint8_t> glyph = Solid(14, 14, 255);  // 16 x 16 padded: a quarter each
    const bool expected[] = {false, false, false, true};
    for (bool grows : expected) {
        ASSERT_TRUE(atlas.Add(glyph.data(), 14, 14));
        EXPECT_EQ(atlas.GrowIfCrowded(), grows);
    }
    EXPECT_EQ(atlas.size(), 64);
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(atlas.Add(glyph.data(), 14, 14));
    EXPECT_FALSE(atlas.GrowIfCrowded()) << "at its largest it only starts over when full";
    EXPECT_EQ(atlas.size(), 64);
}

}  // namespace
}  // namespace engine
