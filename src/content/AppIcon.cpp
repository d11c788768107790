/*
 * Paints a square icon in layers, background, then car, then spark, each covering what lies
 * beneath, and copies the pixels into a picture. Shapes are placed in fractions of the icon's side
 * with y pointing up, so one drawing serves any size.
 */
#include "content/AppIcon.h"

#include <cstring>
#include <memory>

#include "content/hud/IconPainter.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

const engine::Color kFrame{0.16f, 0.18f, 0.22f, 1};
const engine::Color kYard{0.96f, 0.55f, 0.16f, 1};
const engine::Color kBody{0.97f, 0.96f, 0.93f, 1};
const engine::Color kGlass{0.36f, 0.62f, 0.80f, 1};
const engine::Color kTyre{0.12f, 0.12f, 0.14f, 1};
const engine::Color kHub{0.72f, 0.74f, 0.78f, 1};
const engine::Color kSpark{1.0f, 0.90f, 0.35f, 1};

void Background(IconPainter& p) {
    p.Color(kFrame).Box({0.5f, 0.5f}, {0.96f, 0.96f}, 0.2f);
    // 0.88 inside 0.96 leaves a rim of 0.04 in the frame colour on each side.
    p.Color(kYard).Box({0.5f, 0.5f}, {0.88f, 0.88f}, 0.17f);
}

void Car(IconPainter& p) {
    p.Color(kBody).Box({0.5f, 0.43f}, {0.76f, 0.17f}, 0.06f);
    // The cabin reaches down to 0.48 and the body up to 0.515, so the two overlap without a gap.
    p.Color(kBody).Box({0.46f, 0.56f}, {0.40f, 0.16f}, 0.07f);
    p.Color(kGlass).Box({0.37f, 0.565f}, {0.15f, 0.085f}, 0.025f);
    p.Color(kGlass).Box({0.55f, 0.565f}, {0.15f, 0.085f}, 0.025f);
    for (float x : {0.30f, 0.70f}) {
        // Largest circle first: each smaller one leaves a ring of the one before, here 0.017 wide
        // round the tyre.
        p.Color(kFrame).Circle({x, 0.34f}, 0.105f);
        p.Color(kTyre).Circle({x, 0.34f}, 0.088f);
        p.Color(kHub).Circle({x, 0.34f}, 0.038f);
    }
}

// The shine of a fresh coat, up by the roof.
void Spark(IconPainter& p) {
    // Four triangles share this centre and point up, down, right and left, each 0.12 long.
    engine::Vector2 c{0.76f, 0.72f};
    p.Color(kSpark).Triangle({c.x - 0.03f, c.y}, {c.x + 0.03f, c.y}, {c.x, c.y + 0.12f});
    p.Color(kSpark).Triangle({c.x - 0.03f, c.y}, {c.x + 0.03f, c.y}, {c.x, c.y - 0.12f});
    p.Color(kSpark).Triangle({c.x, c.y - 0.03f}, {c.x, c.y + 0.03f}, {c.x + 0.12f, c.y});
    p.Color(kSpark).Triangle({c.x, c.y - 0.03f}, {c.x, c.y + 0.03f}, {c.x - 0.12f, c.y});
}

}  // namespace

engine::Picture AppIcon::Paint(int size) {
    IconPainter painter(size);
    Background(painter);
    Car(painter);
    Spark(painter);
    const engine::Texture& texture = *painter.texture();
    engine::Picture picture;
    picture.width = size;
    picture.height = size;
    // Four bytes a pixel; the size_t cast keeps the product from being worked out in int.
    picture.rgba.resize(size_t(size) * size * 4);
    // The painter's rows run bottom up; a picture's top down.
    size_t row = size_t(size) * 4;
    // At size 4, picture row 0 comes from painter row 3 and row 3 from row 0.
    for (int y = 0; y < size; ++y)
        std::memcpy(&picture.rgba[y * row], texture.pixels() + size_t(size - 1 - y) * row, row);
    return picture;
}

}  // namespace content
