#include <gtest/gtest.h>

#include <atomic>
#include <memory>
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

}  // namespace
