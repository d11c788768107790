#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/render/Texture.h"

using engine::Color;
using engine::Texture;

namespace {

const Color kTeal(0, 0.5f, 0.5f, 1);

std::shared_ptr<Texture> DeferredTeal(std::atomic<int>& draws) {
    return Texture::Deferred(4, 2, [&draws] {
        ++draws;
        return Texture(4, 2, kTeal);
    });
}

void ExpectTeal(const Texture& texture) {
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            Color c = texture.GetPixel(x, y);
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(c[channel], kTeal[channel], 0.01f) << x << ", " << y;
        }
}

// Threads that touch a deferred texture first at the same moment must all see its pixels, drawn once.
TEST(TextureTest, DeferredPixelsAreDrawnOnceByTheFirstOfManyReaders) {
    std::atomic<int> draws{0};
    std::shared_ptr<Texture> texture = DeferredTeal(draws);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_FALSE(texture->drawn());
    EXPECT_EQ(draws, 0) << "its size alone draws nothing";

    std::atomic<bool> go{false};
    std::vector<Color> seen(8);
    std::vector<std::thread> readers;
    for (size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = texture->GetPixel(3, 1);
        });
    go = true;
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(texture->drawn());
    for (const Color& c : seen) EXPECT_NEAR(c.g, kTeal.g, 0.01f);
}

// A copy taken before anything drew the original must not take the drawing away from it.
TEST(TextureTest, CopiesOfAnUndrawnTextureAndTheOriginalAllHaveItsPixels) {
    std::atomic<int> draws{0};
    std::shared_ptr<Texture> original = DeferredTeal(draws);
    Texture copy(*original);
    Texture into(4, 2, Color(1));
    into.CopyFrom(*DeferredTeal(draws));
    ExpectTeal(copy);
    ExpectTeal(into);
    ExpectTeal(*original);
    EXPECT_EQ(draws, 2);
}

// A deferred alpha texture says what it holds before it is drawn (the renderer picks its GPU
// layout from that), and a drawing of another layout is refused rather than read past its end.
TEST(TextureTest, DeferredAlphaTextureKnowsItsLayoutBeforeDrawingAndRefusesAnother) {
    auto alpha = Texture::Deferred(
        4, 2, [] { return Texture(4, 2, Color(1, 1, 1, 0.5f), Texture::Channels::Alpha); },
        Texture::Channels::Alpha);
    EXPECT_EQ(alpha->channels(), 1);
    EXPECT_TRUE(alpha->alphaOnGpuOnly());
    EXPECT_FALSE(alpha->drawn());
    EXPECT_NEAR(alpha->GetPixel(3, 1).a, 0.5f, 0.01f);

    auto wrong = Texture::Deferred(
        4, 2, [] { return Texture(4, 2, kTeal); }, Texture::Channels::Alpha);
    EXPECT_THROW(wrong->pixels(), std::logic_error);
}

// Lent pixels are freed and come back from the lender once, at the first touch, whatever touches
// them.
TEST(TextureTest, LentPixelsComeBackOnceAtTheFirstTouch) {
    Texture texture(4, 2, kTeal);
    int restores = 0;
    texture.LendPixels([&restores](uint8_t* into) {
        ++restores;
        for (int i = 0; i < 4 * 2 * 4; ++i) into[i] = uint8_t(i % 4 == 3 ? 255 : i % 4 == 0 ? 0 : 128);
    });
    EXPECT_TRUE(texture.pixelsLent());
    EXPECT_EQ(restores, 0);
    Texture copy(texture);
    EXPECT_FALSE(texture.pixelsLent());
    ExpectTeal(texture);
    ExpectTeal(copy);
    EXPECT_EQ(restores, 1);
}

// An alpha texture keeps one byte a pixel and reads as white with that alpha, whatever colour was
// written; copies keep its layout.
TEST(TextureTest, AnAlphaTextureReadsAsWhiteWithTheAlphaWritten) {
    Texture alpha(3, 2, Color(0, 0, 0, 0.25f), Texture::Channels::Alpha);
    alpha.SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 0.8f));
    Texture copy(alpha);
    Texture into(5, 5);
    into.CopyFrom(alpha);
    struct Read {
        const char* what;
        const Texture& texture;
    };
    for (const Read& read : {Read{"original", alpha}, Read{"copy", copy}, Read{"copied into", into}}) {
        SCOPED_TRACE(read.what);
        EXPECT_EQ(read.texture.channels(), 1);
        EXPECT_EQ(read.texture.width(), 3);
        EXPECT_EQ(read.texture.pixels()[1 * 3 + 1], 204) << "one byte a pixel, row after row";
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                Color c = read.texture.GetPixel(x, y);
                EXPECT_EQ(c, Color(1, 1, 1, c.a)) << x << ", " << y;
                EXPECT_NEAR(c.a, x == 1 && y == 1 ? 0.8f : 0.25f, 0.01f) << x << ", " << y;
            }
    }
    alpha.Fill(Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(alpha.GetPixel(1, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(alpha.GetPixel(1, 1).g, 1.0f);
}

}  // namespace
