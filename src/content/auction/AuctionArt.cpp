/*
 * Paints the auction's pictures in code instead of loading them. Each accessor keeps its sprites
 * in a function-local static, so the first call creates them and later calls return the same ones.
 * Creation goes through PaintedLater, which stores a drawing function in a deferred texture; the
 * pixels come when the picture is needed. Painter coordinates are fractions of the picture with y
 * pointing up, and later shapes cover earlier ones, so the order of the drawing calls is part of
 * each picture.
 */
#include "content/auction/AuctionArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/hud/HudIcons.h"
#include "content/hud/IconPainter.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using engine::Color;
using engine::Vector2;

namespace content {
namespace {

// The shirt colour also paints the cap of style 3, and the hair colour paints the eyebrows of
// every style, the bald one included.
struct Bidder {
    Color skin, hair, shirt, background;
    int hairStyle;  // 0 short, 1 long, 2 bald with beard, 3 cap
    bool glasses;
};

// The row number is the portrait's index and ends up in the sprite's name, so moving a row changes
// which face an index shows.
const Bidder kBidders[AuctionArt::kPortraitCount] = {
    {{0.96f, 0.8f, 0.66f, 1},
     {0.35f, 0.22f, 0.12f, 1},
     {0.2f, 0.5f, 0.9f, 1},
     {0.72f, 0.86f, 1, 1},
     0,
     false},
    {{0.78f, 0.56f, 0.4f, 1}, {0.1f, 0.08f, 0.07f, 1}, {0.9f, 0.3f, 0.3f, 1}, {1, 0.85f, 0.72f, 1}, 1, false},
    {{0.55f, 0.37f, 0.25f, 1},
     {0.12f, 0.1f, 0.1f, 1},
     {0.25f, 0.7f, 0.4f, 1},
     {0.8f, 0.95f, 0.8f, 1},
     2,
     true},
    {{0.98f, 0.86f, 0.74f, 1},
     {0.95f, 0.78f, 0.35f, 1},
     {0.6f, 0.35f, 0.85f, 1},
     {0.9f, 0.82f, 1, 1},
     1,
     true},
    {{0.86f, 0.66f, 0.5f, 1},
     {0.55f, 0.55f, 0.58f, 1},
     {0.95f, 0.6f, 0.15f, 1},
     {1, 0.93f, 0.7f, 1},
     3,
     false},
    {{0.62f, 0.42f, 0.3f, 1},
     {0.2f, 0.12f, 0.08f, 1},
     {0.15f, 0.65f, 0.75f, 1},
     {0.75f, 0.95f, 0.95f, 1},
     0,
     true},
    {{0.95f, 0.75f, 0.62f, 1},
     {0.7f, 0.25f, 0.12f, 1},
     {0.3f, 0.3f, 0.38f, 1},
     {0.85f, 0.88f, 0.95f, 1},
     2,
     false},
    {{0.45f, 0.3f, 0.22f, 1},
     {0.08f, 0.06f, 0.06f, 1},
     {0.95f, 0.4f, 0.6f, 1},
     {1, 0.82f, 0.88f, 1},
     3,
     true},
};

// Painted when first shown or read: a sale played without a window never draws its pictures.
std::shared_ptr<engine::Sprite> PaintedLater(int width, int height, const std::string& name,
                                             engine::Texture::Drawing draw) {
    // The drawing function may run long after the caller has returned, so it has to own what it
    // uses: the callers capture by value, not by reference.
    auto texture = engine::Texture::Deferred(width, height, std::move(draw));
    texture->name = name;
    return engine::Sprite::Create(texture, name);
}

engine::Texture PortraitPixels(const Bidder& b) {
    IconPainter p(192);
    p.Color(b.background).Circle({0.5f, 0.5f}, 0.5f);
    p.Color(b.shirt).Ellipse({0.5f, 0.02f}, {0.36f, 0.26f});
    p.Color(b.skin).Box({0.5f, 0.3f}, {0.14f, 0.14f}, 0.04f);
    // Long hair is painted in two parts. This one goes in before the face, so it shows only around
    // it; the fringe follows in the switch, over the forehead.
    if (b.hairStyle == 1) p.Color(b.hair).Ellipse({0.5f, 0.5f}, {0.25f, 0.3f});
    p.Color(b.skin).Ellipse({0.5f, 0.55f}, {0.2f, 0.23f});
    p.Color(b.skin).Circle({0.29f, 0.54f}, 0.05f).Circle({0.71f, 0.54f}, 0.05f);
    switch (b.hairStyle) {
        case 0:
            p.Color(b.hair).Ellipse({0.5f, 0.74f}, {0.21f, 0.1f}).Box({0.33f, 0.66f}, {0.06f, 0.12f}, 0.03f);
            break;
        case 1:
            p.Color(b.hair).Ellipse({0.5f, 0.75f}, {0.22f, 0.11f});
            break;
        case 2:
            p.Color(b.hair)
                .Ellipse({0.5f, 0.38f}, {0.18f, 0.1f})
                .Cut()
                .Ellipse({0.5f, 0.44f}, {0.08f, 0.035f})
                .Paint();
            break;
        default:
            // The cap is a crown with a peak to one side: the box spans 0.47 to 0.77 across, past
            // the right edge of the face at 0.7.
            p.Color(b.shirt).Ellipse({0.5f, 0.74f}, {0.22f, 0.1f}).Box({0.62f, 0.7f}, {0.3f, 0.05f}, 0.025f);
            break;
    }
    Color ink{0.12f, 0.1f, 0.12f, 1};
    p.Color(ink).Circle({0.42f, 0.57f}, 0.025f).Circle({0.58f, 0.57f}, 0.025f);
    // The glints sit 0.008 up and to the right of each pupil's centre, which makes both eyes catch
    // the same light.
    p.Color(Color(1, 1, 1, 1)).Circle({0.428f, 0.578f}, 0.008f).Circle({0.588f, 0.578f}, 0.008f);
    p.Color(b.hair).Line({0.38f, 0.63f}, {0.46f, 0.64f}, 0.018f).Line({0.54f, 0.64f}, {0.62f, 0.63f}, 0.018f);
    if (b.glasses)
        p.Color(ink)
            .Ring({0.42f, 0.57f}, 0.055f, 0.014f)
            .Ring({0.58f, 0.57f}, 0.055f, 0.014f)
            .Line({0.475f, 0.575f}, {0.525f, 0.575f}, 0.012f);
    // Green and blue are lowered more than red, so the nose is a darker and warmer tone of the
    // same skin.
    p.Color(Color(b.skin.r * 0.85f, b.skin.g * 0.75f, b.skin.b * 0.7f, 1))
        .Ellipse({0.5f, 0.5f}, {0.025f, 0.03f});
    p.Color(Color(0.7f, 0.25f, 0.25f, 1)).Ellipse({0.5f, 0.42f}, {0.07f, 0.03f});
    // Covers the upper part of the red ellipse with skin, leaving a thin crescent below it as the
    // smile.
    p.Color(b.skin).Ellipse({0.5f, 0.435f}, {0.075f, 0.022f});
    // The value is positive inside the circle and negative outside: 0.5 at the centre, about -0.21
    // in a corner. The corners are what gets cut away.
    p.Cut().Shape([](Vector2 q) { return 0.5f - glm::length(q - Vector2(0.5f)); });  // round frame
    return std::move(*p.texture());
}

std::shared_ptr<engine::Sprite> Portrait(const Bidder& b, int index) {
    return PaintedLater(192, 192, "Bidder " + std::to_string(index), [b] { return PortraitPixels(b); });
}

// One tool on a round badge (a dark disc in a gold ring), so that the white icon reads on the
// bright glow behind it.
Color BadgePixel(const engine::Sprite& icon, int x, int y) {
    // Pixels run from 0 to 127, so the middle of the badge lies at 63.5.
    float r = glm::length(Vector2(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f));
    // The blend is 0 up to a radius of 53.5 and 1 from 54.5. The alpha below fades between 61.5
    // and 62.5, so the gold ring is about eight pixels wide.
    float ring = std::clamp(r - 53.5f, 0.0f, 1.0f);  // one pixel of blend at each edge
    Color disc(0.15f, 0.19f, 0.3f, 1), gold(1, 0.8f, 0.25f, 1);
    Color back(disc.r + (gold.r - disc.r) * ring, disc.g + (gold.g - disc.g) * ring,
               disc.b + (gold.b - disc.b) * ring, std::clamp(62.5f - r, 0.0f, 1.0f));
    constexpr int kInset = 22;  // the icon keeps clear of the ring
    if (x < kInset || y < kInset || x >= 128 - kInset || y >= 128 - kInset) return back;
    const engine::Texture& t = *icon.texture;
    int span = 128 - 2 * kInset;
    // Nearest-pixel scaling of the icon to the inner 84 by 84 square. The offset runs from 0 to
    // 83, so the result stays below the texture's width: for a width of 192, the last column reads
    // 83 * 192 / 84 = 189.
    Color ink = t.GetPixel((x - kInset) * t.width() / span, (y - kInset) * t.height() / span);
    float a = ink.a;
    // Lays the icon over the badge by its alpha: at 0 the badge shows unchanged, at 1 only the
    // icon does.
    return Color(ink.r * a + back.r * (1 - a), ink.g * a + back.g * (1 - a), ink.b * a + back.b * (1 - a),
                 a + back.a * (1 - a));
}

// Two tool badges side by side, as the box presents them.
std::shared_ptr<engine::Sprite> Pair(const char* left, const char* right, const std::string& name) {
    // The icons are fetched here, on the thread that builds the scene; only their pixels are read
    // when the pair is painted.
    auto a = HudIcons::Get(left);
    // A null right name means a single tool.
    auto b = right ? HudIcons::Get(right) : nullptr;
    return PaintedLater(256, 128, name, [a, b] {
        engine::Texture texture(256, 128, Color(1, 1, 1, 0));
        auto copy = [&texture](const engine::Sprite& icon, int offsetX) {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) texture.SetPixel(offsetX + x, y, BadgePixel(icon, x, y));
        };
        // A lone badge starts at 64, which centres its 128 pixels in the width of 256.
        copy(*a, b ? 0 : 64);
        if (b) copy(*b, 128);
        texture.MarkAllDirty();
        return texture;
    });
}

engine::Texture GlowPixels(Color color) {
    IconPainter p(256);
    // Ten faint discs with radii from 0.5 down to 0.05 build the falloff: the centre lies under
    // all ten, a point at 0.32 from it under four, the rim under one.
    for (int ring = 10; ring >= 1; --ring) {
        float r = 0.05f * static_cast<float>(ring);
        p.Color(Color(color.r, color.g, color.b, 0.12f)).Circle({0.5f, 0.5f}, r);
    }
    for (int ray = 0; ray < 12; ++ray) {
        // Steps of 30 degrees, so twelve rays close the circle. Their tips stop at 0.48 from the
        // centre, just inside the picture's edge.
        float angle = static_cast<float>(ray) * 3.14159265f / 6;
        Vector2 tip{0.5f + 0.48f * std::cos(angle), 0.5f + 0.48f * std::sin(angle)};
        p.Color(Color(color.r, color.g, color.b, 0.18f)).Line({0.5f, 0.5f}, tip, 0.05f);
    }
    return std::move(*p.texture());
}

std::shared_ptr<engine::Sprite> Glow(Color color, const std::string& name) {
    return PaintedLater(256, 256, name, [color] { return GlowPixels(color); });
}

}  // namespace

// The order follows kBidders, and the returned reference stays valid for the rest of the run.
const std::vector<std::shared_ptr<engine::Sprite>>& AuctionArt::Portraits() {
    static const std::vector<std::shared_ptr<engine::Sprite>> portraits = [] {
        std::vector<std::shared_ptr<engine::Sprite>> all;
        for (int i = 0; i < kPortraitCount; ++i) all.push_back(Portrait(kBidders[i], i));
        return all;
    }();
    return portraits;
}

const std::vector<std::shared_ptr<engine::Sprite>>& AuctionArt::ToolPictures() {
    static const std::vector<std::shared_ptr<engine::Sprite>> pictures = {
        Pair("Hammer", "Screw", "Hammer & Screwdriver"),
        Pair("Weld", "Scrape", "Laser & Scraper"),
        Pair("Foaming", "Washing", "Foam & Wash"),
        Pair("Lever", nullptr, "Lever"),
    };
    return pictures;
}

const std::vector<std::shared_ptr<engine::Sprite>>& AuctionArt::ToolGrounds() {
    static const std::vector<std::shared_ptr<engine::Sprite>> grounds = {
        Glow({1, 0.8f, 0.25f, 1}, "Glow gold"),
        Glow({0.35f, 0.75f, 1, 1}, "Glow blue"),
        Glow({0.45f, 1, 0.55f, 1}, "Glow green"),
        Glow({1, 0.45f, 0.4f, 1}, "Glow red"),
    };
    return grounds;
}

std::shared_ptr<engine::Sprite> AuctionArt::GrindPaintPicture() {
    static const auto picture = Pair("Grinding", "Paint", "Grinder & Spray");
    return picture;
}

std::shared_ptr<engine::Sprite> AuctionArt::Box() {
    static const auto box = PaintedLater(256, 256, "Tool box", [] {
        IconPainter p(256);
        Color wood{0.78f, 0.46f, 0.2f, 1}, dark{0.52f, 0.28f, 0.12f, 1}, metal{0.95f, 0.78f, 0.3f, 1};
        // Each dark box is 0.06 larger than the wooden one laid over it, which leaves an outline
        // 0.03 wide on each side. The lid comes after the body and overlaps its top.
        p.Color(dark).Box({0.5f, 0.38f}, {0.86f, 0.56f}, 0.06f);
        p.Color(wood).Box({0.5f, 0.38f}, {0.8f, 0.5f}, 0.05f);
        p.Color(dark).Box({0.5f, 0.72f}, {0.9f, 0.22f}, 0.07f);
        p.Color(wood).Box({0.5f, 0.72f}, {0.84f, 0.16f}, 0.06f);
        p.Color(metal).Box({0.18f, 0.45f}, {0.08f, 0.66f}, 0.02f).Box({0.82f, 0.45f}, {0.08f, 0.66f}, 0.02f);
        p.Color(metal).Box({0.5f, 0.6f}, {0.2f, 0.16f}, 0.03f);
        return std::move(*p.texture());
    });
    return box;
}

std::shared_ptr<engine::Sprite> AuctionArt::Lock() {
    static const auto lock = PaintedLater(256, 256, "Lock", [] {
        IconPainter p(256);
        Color steel{0.3f, 0.33f, 0.4f, 1};
        // The cut is limited to the band from 0.32 to 0.52, which the lock's body then covers, so
        // only the upper arc of the ring is seen as the shackle. Paint ends the cutting before the
        // body is drawn.
        p.Color(steel).Ring({0.5f, 0.62f}, 0.2f, 0.08f).Cut().Box({0.5f, 0.42f}, {0.5f, 0.2f}).Paint();
        p.Color(steel).Box({0.5f, 0.36f}, {0.62f, 0.44f}, 0.06f);
        // The disc reaches down to 0.34 and the slot up to 0.36, so the two join into one keyhole.
        p.Color(Color(0.12f, 0.13f, 0.17f, 1)).Circle({0.5f, 0.4f}, 0.06f).Box({0.5f, 0.3f}, {0.05f, 0.12f});
        return std::move(*p.texture());
    });
    return lock;
}

std::shared_ptr<engine::Sprite> AuctionArt::Burst() {
    static const auto burst = Glow({1, 0.95f, 0.6f, 1}, "Burst");
    return burst;
}

std::shared_ptr<engine::Sprite> AuctionArt::Coin() {
    static const auto coin = PaintedLater(128, 128, "Coin", [] {
        IconPainter p(128);
        p.Color(Color(0.85f, 0.6f, 0.1f, 1)).Circle({0.5f, 0.5f}, 0.48f);
        // The smaller bright disc leaves a darker rim 0.08 wide; the bar and ring of the same dark
        // colour then form the mark in the middle.
        p.Color(Color(1, 0.82f, 0.25f, 1)).Circle({0.5f, 0.5f}, 0.4f);
        p.Color(Color(0.85f, 0.6f, 0.1f, 1)).Box({0.5f, 0.5f}, {0.1f, 0.5f}, 0.04f);
        p.Color(Color(0.85f, 0.6f, 0.1f, 1)).Ring({0.5f, 0.5f}, 0.18f, 0.07f);
        return std::move(*p.texture());
    });
    return coin;
}

}  // namespace content
