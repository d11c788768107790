/*
 * Paints the offer screens' sprites in code, in coordinates that are fractions of the picture's
 * side. Each one is kept in a function-local static, so it is requested once and later calls
 * return the same sprite. Within a painter the order of calls matters, as later shapes cover
 * earlier ones.
 */
#include "content/offers/OfferArt.h"

#include <cmath>

#include "content/hud/IconPainter.h"
#include "platform/ui/Sprite.h"

using engine::Color;

namespace content {
std::shared_ptr<engine::Sprite> OfferArt::GiftBox() {
    static const auto box = IconPainter::Later(256, "Gift box", [](IconPainter& p) {
        Color paper{0.93f, 0.27f, 0.35f, 1}, shade{0.72f, 0.16f, 0.25f, 1}, ribbon{1, 0.84f, 0.3f, 1};
        // Each darker box is slightly larger than the paper one painted over it, which leaves a
        // thin rim as an outline.
        p.Color(shade).Box({0.5f, 0.36f}, {0.74f, 0.56f}, 0.05f);
        p.Color(paper).Box({0.5f, 0.37f}, {0.7f, 0.52f}, 0.04f);
        p.Color(shade).Box({0.5f, 0.67f}, {0.86f, 0.16f}, 0.05f);
        p.Color(paper).Box({0.5f, 0.675f}, {0.82f, 0.12f}, 0.04f);
        // Painted after box and lid, so the ribbon runs over both, from 0.08 to 0.82.
        p.Color(ribbon).Box({0.5f, 0.45f}, {0.14f, 0.74f}, 0.02f);
        p.Color(ribbon).Ellipse({0.38f, 0.82f}, {0.13f, 0.08f}).Ellipse({0.62f, 0.82f}, {0.13f, 0.08f});
        // Smaller paper-coloured ellipses over the ribbon ones turn the bow into two loops.
        p.Color(paper).Ellipse({0.39f, 0.82f}, {0.06f, 0.035f}).Ellipse({0.61f, 0.82f}, {0.06f, 0.035f});
        p.Color(ribbon).Circle({0.5f, 0.79f}, 0.06f);
    });
    return box;
}

std::shared_ptr<engine::Sprite> OfferArt::Rays() {
    static const auto rays = IconPainter::Later(256, "Rays", [](IconPainter& p) {
        // Faint discs of radius 0.5 down to 0.05 overlap: the centre gets all ten and the rim one,
        // which makes a glow.
        for (int ring = 10; ring >= 1; --ring)
            p.Color(Color(1, 0.85f, 0.4f, 0.1f)).Circle({0.5f, 0.5f}, 0.05f * static_cast<float>(ring));
        for (int ray = 0; ray < 16; ++ray) {
            // Sixteen rays stand pi / 8, or 22.5 degrees, apart; each is 0.09 radians wide, about
            // 5 degrees.
            float a = static_cast<float>(ray) * 3.14159265f / 8;
            float b = a + 0.09f;
            p.Color(Color(1, 0.9f, 0.55f, 0.22f))
                .Triangle({0.5f, 0.5f}, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)},
                          {0.5f + 0.5f * std::cos(b), 0.5f + 0.5f * std::sin(b)});
        }
    });
    return rays;
}

std::shared_ptr<engine::Sprite> OfferArt::GoldRing() {
    static const auto ring = IconPainter::Later(128, "Gold ring", [](IconPainter& p) {
        p.Color(Color(1, 0.8f, 0.2f, 1)).Ring({0.5f, 0.5f}, 0.42f, 0.14f);
    });
    return ring;
}

}  // namespace content
