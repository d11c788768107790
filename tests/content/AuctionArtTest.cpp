#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/auction/AuctionArt.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using content::AuctionArt;

namespace {

struct PictureCase {
    std::string name;
    std::function<std::shared_ptr<engine::Sprite>()> picture;
    int width, height;
    float probeX, probeY;  // a point that is painted, in fractions of the picture
    float alphaAtLeast;
};

// The pictures are painted on first read: each comes out at the size it promised (a drawing of
// another size is refused), with something painted where its picture is and nothing in its corners.
TEST(AuctionArtTest, PicturesPaintAtTheirSizeWhenFirstRead) {
    const PictureCase cases[] = {
        {"portrait", [] { return AuctionArt::Portraits().front(); }, 192, 192, 0.5f, 0.5f, 0.99f},
        {"last portrait", [] { return AuctionArt::Portraits().back(); }, 192, 192, 0.5f, 0.5f, 0.99f},
        {"tool pair", [] { return AuctionArt::ToolPictures().front(); }, 256, 128, 0.25f, 0.5f, 0.99f},
        {"single tool", [] { return AuctionArt::ToolPictures().back(); }, 256, 128, 0.5f, 0.5f, 0.99f},
        {"grinder and spray", [] { return AuctionArt::GrindPaintPicture(); }, 256, 128, 0.75f, 0.5f, 0.99f},
        {"glow", [] { return AuctionArt::ToolGrounds().front(); }, 256, 256, 0.5f, 0.5f, 0.5f},
        {"burst", [] { return AuctionArt::Burst(); }, 256, 256, 0.5f, 0.5f, 0.5f},
        {"box", [] { return AuctionArt::Box(); }, 256, 256, 0.5f, 0.5f, 0.99f},
        {"lock", [] { return AuctionArt::Lock(); }, 256, 256, 0.5f, 0.5f, 0.99f},
        {"coin", [] { return AuctionArt::Coin(); }, 128, 128, 0.5f, 0.5f, 0.99f},
    };
    for (const PictureCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        auto sprite = pc.picture();
        ASSERT_TRUE(sprite && sprite->texture);
        const engine::Texture& t = *sprite->texture;
        ASSERT_EQ(t.width(), pc.width);
        ASSERT_EQ(t.height(), pc.height);
        ASSERT_NO_THROW((void)t.pixels());
        const int x = static_cast<int>(pc.probeX * pc.width), y = static_cast<int>(pc.probeY * pc.height);
        EXPECT_GE(t.GetPixel(x, y).a, pc.alphaAtLeast);
        for (auto [x, y] :
             {std::pair{0, 0}, {pc.width - 1, 0}, {0, pc.height - 1}, {pc.width - 1, pc.height - 1}})
            EXPECT_EQ(t.GetPixel(x, y).a, 0.0f) << x << "," << y;
    }
}

}  // namespace
