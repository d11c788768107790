/*
 * Checks that each drawing primitive of the painter gives the same bytes as its shape written as a
 * distance function and painted through Shape. A case pairs the two forms, and the test runs each
 * pair on two equal backdrops, once painting and once cutting. Colour and mode are set alike on
 * both, so a differing byte comes from the shape itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "content/hud/IconPainter.h"
#include "platform/render/Texture.h"

using content::IconPainter;
using engine::Vector2;

namespace {

// The point is projected onto the segment and held between its ends: for (2, 0) and a segment from
// (0, 0) to (1, 0), h is cut from 2 to 1 and the distance is 1. The floor of 1e-9 avoids dividing
// by zero when both ends coincide, which then gives the distance to that point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// Positive when b lies counter-clockwise of a with y pointing up, and zero when they are parallel:
// (1, 0) and (0, 1) give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

struct PrimitiveCase {
    std::string name;
    std::function<void(IconPainter&)> primitive;
    // Negative inside, zero on the outline and positive outside. Its numbers must match those in
    // the primitive call.
    IconPainter::Distance distance;  // the same shape, painted over every pixel
};

std::vector<PrimitiveCase> Cases() {
    auto box = [](Vector2 c, Vector2 size, float corner, float degrees) {
        float rad = glm::radians(degrees), cs = std::cos(rad), sn = std::sin(rad);
        Vector2 half = size * 0.5f;
        return [=](Vector2 p) {
            Vector2 d = p - c;
            Vector2 local{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            // Adding the corner shrinks the box to its inner core, and subtracting it at the end
            // rounds the outline. With size 0.6 by 0.2 and corner 0.05, a point 0.4 to the right
            // of the centre has q = (0.15, -0.05) and distance 0.15 - 0.05 = 0.1.
            Vector2 q = glm::abs(local) - half + Vector2(corner);
            return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
        };
    };
    auto triangle = [](Vector2 a, Vector2 b, Vector2 c) {
        // Multiplying by this sign lets one inside test serve both windings.
        float orientation = Cross(b - a, c - a) >= 0 ? 1.0f : -1.0f;
        return [=](Vector2 p) {
            float edge =
                std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
            bool inside = orientation * Cross(b - a, p - a) >= 0 && orientation * Cross(c - b, p - b) >= 0 &&
                          orientation * Cross(a - c, p - c) >= 0;
            return inside ? -edge : edge;
        };
    };
    auto ellipse = [](Vector2 c, Vector2 radii) {
        // This is zero on the outline but only a scaled value elsewhere, not the true distance.
        // The primitive has to use the same measure for the soft edge to match.
        return [=](Vector2 p) { return (glm::length((p - c) / radii) - 1) * std::min(radii.x, radii.y); };
    };
    return {
        {"circle",
         [](IconPainter& i) {
             i.Circle({0.4f, 0.55f}, 0.23f);
         },
         [](Vector2 p) { return glm::length(p - Vector2(0.4f, 0.55f)) - 0.23f; }},
        {"circle past the edge",
         [](IconPainter& i) {
             // The circle spans x from -0.28 and y up to 1.25, so it has to be clipped on two
             // sides.
             i.Circle({0.02f, 0.95f}, 0.3f);
         },
         [](Vector2 p) { return glm::length(p - Vector2(0.02f, 0.95f)) - 0.3f; }},
        {"ring",
         [](IconPainter& i) {
             i.Ring({0.5f, 0.5f}, 0.3f, 0.07f);
         },
         [](Vector2 p) { return std::abs(glm::length(p - Vector2(0.5f)) - 0.3f) - 0.035f; }},
        {"thin ellipse",
         [](IconPainter& i) {
             i.Ellipse({0.5f, 0.4f}, {0.45f, 0.012f});
         },
         ellipse({0.5f, 0.4f}, {0.45f, 0.012f})},
        {"tall ellipse",
         [](IconPainter& i) {
             i.Ellipse({0.3f, 0.6f}, {0.1f, 0.35f});
         },
         ellipse({0.3f, 0.6f}, {0.1f, 0.35f})},
        {"turned rounded box",
         [](IconPainter& i) {
             i.Box({0.5f, 0.45f}, {0.6f, 0.2f}, 0.05f, 37);
         },
         box({0.5f, 0.45f}, {0.6f, 0.2f}, 0.05f, 37)},
        {"box rounder than it is wide",
         [](IconPainter& i) {
             // The corner exceeds the half width of 0.05 and is not reduced, so the ends draw in
             // to about 0.18 from the centre instead of 0.25.
             i.Box({0.6f, 0.5f}, {0.1f, 0.5f}, 0.2f, -20);
         },
         box({0.6f, 0.5f}, {0.1f, 0.5f}, 0.2f, -20)},
        {"square box",
         [](IconPainter& i) {
             i.Box({0.25f, 0.7f}, {0.3f, 0.3f});
         },
         box({0.25f, 0.7f}, {0.3f, 0.3f}, 0, 0)},
        {"slanted line",
         [](IconPainter& i) {
             i.Line({0.1f, 0.2f}, {0.85f, 0.7f}, 0.04f);
         },
         [](Vector2 p) {
             return SegmentDistance(p, {0.1f, 0.2f}, {0.85f, 0.7f}) - 0.02f;
         }},
        {"dot line",
         [](IconPainter& i) {
             i.Line({0.5f, 0.5f}, {0.5f, 0.5f}, 0.1f);
         },
         [](Vector2 p) {
             return SegmentDistance(p, {0.5f, 0.5f}, {0.5f, 0.5f}) - 0.05f;
         }},
        {"triangle",
         [](IconPainter& i) {
             i.Triangle({0.2f, 0.2f}, {0.8f, 0.3f}, {0.45f, 0.9f});
         },
         triangle({0.2f, 0.2f}, {0.8f, 0.3f}, {0.45f, 0.9f})},
        {"clockwise triangle",
         [](IconPainter& i) {
             i.Triangle({0.2f, 0.2f}, {0.45f, 0.9f}, {0.8f, 0.3f});
         },
         triangle({0.2f, 0.2f}, {0.45f, 0.9f}, {0.8f, 0.3f})},
        {"flat triangle on a pixel row",
         [](IconPainter& i) {
             // 40.5 / 64 is the middle of a pixel row in a 64 pixel image. All three cross
             // products are zero along that row, so the distance counts its points as inside even
             // beyond the triangle's ends.
             i.Triangle({0.3f, 40.5f / 64}, {0.4f, 40.5f / 64}, {0.5f, 40.5f / 64});
         },
         triangle({0.3f, 40.5f / 64}, {0.4f, 40.5f / 64}, {0.5f, 40.5f / 64})},
    };
}

// A background with some colour and some holes, so blending and cutting both have work to do.
IconPainter Backdrop() {
    IconPainter painter(64);
    painter.Color({0.2f, 0.6f, 0.9f, 0.8f}).Shape([](Vector2 p) { return p.x - 0.6f; });
    // Cutting stays on until Paint, which puts the painter back so that the caller starts in paint
    // mode.
    painter.Cut().Shape([](Vector2 p) { return p.y - 0.3f; }).Paint();
    return painter;
}

// Returns a copy, four bytes a pixel, so a snapshot keeps its values while painting goes on.
std::vector<uint8_t> Pixels(const IconPainter& painter) {
    const engine::Texture& t = *painter.texture();
    return {t.pixels(), t.pixels() + static_cast<size_t>(t.width()) * t.height() * 4};
}

}  // namespace

TEST(IconPainterTest, PrimitivesPaintExactlyWhatTheirDistanceCoversEverywhere) {
    for (bool cut : {false, true})
        for (const PrimitiveCase& c : Cases()) {
            SCOPED_TRACE(c.name + (cut ? " (cut)" : ""));
            IconPainter primitive = Backdrop(), everywhere = Backdrop();
            for (IconPainter* painter : {&primitive, &everywhere}) {
                painter->Color({0.9f, 0.3f, 0.1f, 0.7f});
                if (cut) painter->Cut();
            }
            std::vector<uint8_t> before = Pixels(primitive);
            c.primitive(primitive);
            everywhere.Shape(c.distance);
            // Without this, a shape that changed nothing would let the comparison below pass on
            // two untouched backdrops.
            EXPECT_NE(Pixels(everywhere), before);
            EXPECT_EQ(Pixels(primitive), Pixels(everywhere));
        }
}
