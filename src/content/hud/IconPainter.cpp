/*
 * Rasterises icons by measuring a signed distance at pixel centres and blending the resulting
 * coverage into RGBA bytes. Each primitive wraps its geometry in a distance function, works out a
 * box it can reach, and passes both to Shape, which hands the covered pixels to Blend. Colour and
 * paint or cut mode are kept between calls, so the order of a chain decides the picture. Later
 * runs the same painting inside a deferred texture.
 */
#include "content/hud/IconPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using engine::Vector2;

namespace content {
namespace {

// Positive when b lies anticlockwise of a with y up; Triangle relies on the sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    // h is how far along the segment the nearest point lies, held to its ends. The tiny floor
    // avoids dividing by zero when a equals b, and the result is then the distance to that point.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

}  // namespace

IconPainter::IconPainter(int size)
    : size_(size), texture_(std::make_shared<engine::Texture>(size, size, engine::Color(1, 1, 1, 0))) {}

IconPainter& IconPainter::Color(engine::Color color) {
    color_ = color;
    return *this;
}

IconPainter& IconPainter::Paint() {
    cut_ = false;
    return *this;
}

IconPainter& IconPainter::Cut() {
    cut_ = true;
    return *this;
}

// The default Reach is huge but finite, so it goes through the clamps below and comes out as the
// whole texture.
IconPainter& IconPainter::Shape(const Distance& distance) {
    return Shape(distance, Reach{});
}

// Each primitive's reach is padded by two pixels beyond the last pixel it can cover.
IconPainter::Reach IconPainter::Around(Vector2 center, Vector2 extent) {
    return {center - extent, center + extent};
}

// Coverage from the distance at each pixel centre, a one-pixel soft edge.
IconPainter& IconPainter::Shape(const Distance& distance, Reach reach) {
    float pixel = 1.0f / static_cast<float>(size_);
    // For size 128, a low edge of 0.25 gives 31.5 and so pixel 31. Clamping comes before the cast
    // because a float too large for an int has no defined conversion. The limits size_ here and -1
    // in last make the loops empty for a shape wholly outside the icon.
    auto first = [&](float lo) {
        return static_cast<int>(std::clamp(std::floor(lo / pixel - 0.5f), 0.0f, static_cast<float>(size_)));
    };
    auto last = [&](float hi) {
        return static_cast<int>(
            std::clamp(std::ceil(hi / pixel - 0.5f), -1.0f, static_cast<float>(size_ - 1)));
    };
    // An infinite or NaN bound can't be turned into a pixel index, so such a shape visits the
    // whole texture.
    bool bounded = std::isfinite(reach.lo.x) && std::isfinite(reach.lo.y) && std::isfinite(reach.hi.x) &&
                   std::isfinite(reach.hi.y);
    int x0 = bounded ? first(reach.lo.x) : 0, x1 = bounded ? last(reach.hi.x) : size_ - 1;
    int y0 = bounded ? first(reach.lo.y) : 0, y1 = bounded ? last(reach.hi.y) : size_ - 1;
    uint8_t* pixels = texture_->pixels();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vector2 p{(x + 0.5f) * pixel, (y + 0.5f) * pixel};
            // A centre exactly on the edge gets 0.5, half a pixel inside gets 1 and half a pixel
            // outside gets 0.
            float coverage = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            Blend(pixels + (static_cast<size_t>(y) * size_ + x) * 4, coverage);
        }
    texture_->MarkAllDirty();
    return *this;
}

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Works in straight, not premultiplied, alpha. An opaque colour at coverage 0.5 over an empty
// pixel gives alpha 0.5 and the pure colour, since the old white has no weight; over an opaque
// pixel it gives an even mix.
void IconPainter::Blend(uint8_t* pixel, float coverage) const {
    engine::Color dst{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    if (cut_) {
        // Cutting lowers alpha alone and ignores the current colour, including its alpha.
        dst.a *= 1 - coverage;
    } else {
        float a = color_.a * coverage;
        float outA = a + dst.a * (1 - a);
        // outA is zero only when neither layer has any alpha, and the test keeps that case from
        // dividing by zero.
        engine::Color rgb = outA > 0 ? (color_ * a + dst * dst.a * (1 - a)) / outA : color_;
        dst = engine::Color(rgb.r, rgb.g, rgb.b, outA);
    }
    pixel[0] = ToByte(dst.r);
    pixel[1] = ToByte(dst.g);
    pixel[2] = ToByte(dst.b);
    pixel[3] = ToByte(dst.a);
}

IconPainter& IconPainter::Circle(Vector2 c, float r) {
    float pad = 2.0f / static_cast<float>(size_);
    return Shape([=](Vector2 p) { return glm::length(p - c) - r; }, Around(c, Vector2(std::abs(r) + pad)));
}

IconPainter& IconPainter::Ring(Vector2 c, float r, float w) {
    float pad = 2.0f / static_cast<float>(size_);
    // The width straddles the radius: r 0.4 with w 0.1 covers 0.35 to 0.45.
    return Shape([=](Vector2 p) { return std::abs(glm::length(p - c) - r) - w / 2; },
                 Around(c, Vector2(std::abs(r) + std::abs(w) / 2 + pad)));
}

// Scaled-circle distance: close enough near the edge, which is all the soft edge needs.
IconPainter& IconPainter::Ellipse(Vector2 c, Vector2 radii) {
    float pad = 2.0f / static_cast<float>(size_);
    float shorter = std::min(radii.x, radii.y);
    // The scaled distance runs short along the longer axis, so the soft edge spreads there. With
    // radii 0.4 and 0.1 it reads a quarter of the true distance, and half a pixel becomes two; the
    // padding grows by the same ratio.
    Reach reach = shorter > 0 ? Around(c, radii * (1 + pad / shorter) + Vector2(pad)) : Reach{};
    return Shape(
        [=](Vector2 p) {
            Vector2 q = (p - c) / radii;
            return (glm::length(q) - 1) * std::min(radii.x, radii.y);
        },
        reach);
}

IconPainter& IconPainter::Box(Vector2 c, Vector2 size, float corner, float degrees) {
    float rad = glm::radians(degrees);
    float cs = std::cos(rad), sn = std::sin(rad);
    Vector2 half = size * 0.5f;
    float pad = 2.0f / static_cast<float>(size_);
    Vector2 reachLocal = glm::abs(half) + Vector2(pad);
    // The upright box around the turned one. At 90 degrees half sizes 0.3 and 0.1 swap places.
    Vector2 extent{std::abs(cs) * reachLocal.x + std::abs(sn) * reachLocal.y,
                   std::abs(sn) * reachLocal.x + std::abs(cs) * reachLocal.y};
    return Shape(
        [=](Vector2 p) {
            Vector2 d = p - c;
            // Turns the point back by the box's angle, so the rest can treat the box as upright.
            Vector2 local{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            // The box is shrunk by corner here and the distance reduced by corner below, which
            // rounds the corners without moving the straight sides.
            Vector2 q = glm::abs(local) - half + Vector2(corner);
            return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
        },
        Around(c, extent + Vector2(pad)));
}

IconPainter& IconPainter::Line(Vector2 a, Vector2 b, float w) {
    float pad = 2.0f / static_cast<float>(size_);
    Vector2 reach = Vector2(std::abs(w) / 2 + pad);
    return Shape([=](Vector2 p) { return SegmentDistance(p, a, b) - w / 2; },
                 Reach{glm::min(a, b) - reach, glm::max(a, b) + reach});
}

IconPainter& IconPainter::Triangle(Vector2 a, Vector2 b, Vector2 c) {
    float area = Cross(b - a, c - a);
    // Flips the inside tests for clockwise corners, so either winding fills.
    float orientation = area >= 0 ? 1.0f : -1.0f;
    float pad = 2.0f / static_cast<float>(size_);
    // A flat triangle's inside test holds all along its line, so it gets no reach.
    Reach reach = std::abs(area) > pad * pad ? Reach{glm::min(glm::min(a, b), c) - Vector2(pad),
                                                     glm::max(glm::max(a, b), c) + Vector2(pad)}
                                             : Reach{};
    return Shape(
        [=](Vector2 p) {
            float edge =
                std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
            bool inside = orientation * Cross(b - a, p - a) >= 0 && orientation * Cross(c - b, p - b) >= 0 &&
                          orientation * Cross(a - c, p - c) >= 0;
            return inside ? -edge : edge;
        },
        reach);
}

std::shared_ptr<engine::Sprite> IconPainter::ToSprite(const std::string& name) const {
    // This renames the painter's own texture, so a second call changes the name the first one set.
    texture_->name = name;
    return engine::Sprite::Create(texture_, name);
}

std::shared_ptr<engine::Sprite> IconPainter::Later(int size, const std::string& name,
                                                   std::function<void(IconPainter&)> paint) {
    // paint runs after this function has returned, so whatever it captures must still be valid
    // then.
    auto texture = engine::Texture::Deferred(size, size, [size, paint = std::move(paint)] {
        IconPainter painter(size);
        paint(painter);
        return std::move(*painter.texture());
    });
    texture->name = name;
    return engine::Sprite::Create(texture, name);
}

}  // namespace content
