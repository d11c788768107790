/*
 * Paints each picture from simple shapes in a lambda handed to IconPainter::Later. The sprite is a
 * static local to its method, so the first call makes it and later calls share it. Coordinates are
 * fractions of the picture with y pointing up. Shapes go on in order, and those between Cut and
 * Paint take paint away, so the order of calls matters.
 */
#include "content/purchase/PurchaseArt.h"

#include "content/hud/IconPainter.h"
#include "platform/ui/Sprite.h"

using engine::Color;

namespace content {
namespace {
// White lets the Image that shows a picture tint it.
const Color kWhite{1, 1, 1, 1};
}

std::shared_ptr<engine::Sprite> PurchaseArt::Car() {
    static const auto sprite = IconPainter::Later(128, "PurchaseCar", [](IconPainter& p) {
        // The cabin starts at 0.5 and the body ends at 0.55, so the two join without a gap.
        p.Color(kWhite).Box({0.5f, 0.45f}, {0.86f, 0.2f}, 0.06f).Box({0.47f, 0.6f}, {0.46f, 0.2f}, 0.08f);
        p.Cut().Box({0.38f, 0.61f}, {0.16f, 0.1f}, 0.02f).Box({0.57f, 0.61f}, {0.16f, 0.1f}, 0.02f).Paint();
        p.Color(kWhite).Circle({0.27f, 0.33f}, 0.1f).Circle({0.73f, 0.33f}, 0.1f);
        // The hubs are cut after the wheels are painted, or the wheels would fill them again.
        p.Cut().Circle({0.27f, 0.33f}, 0.04f).Circle({0.73f, 0.33f}, 0.04f).Paint();
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Wallet() {
    static const auto sprite = IconPainter::Later(128, "Wallet", [](IconPainter& p) {
        p.Color(Color(0.2f, 0.62f, 0.35f, 1)).Box({0.5f, 0.46f}, {0.8f, 0.56f}, 0.1f);
        p.Color(Color(0.3f, 0.8f, 0.46f, 1)).Box({0.46f, 0.72f}, {0.6f, 0.14f}, 0.05f, 8);
        // The clasp reaches 0.93, a little past the wallet's edge at 0.9.
        p.Color(Color(0.14f, 0.46f, 0.26f, 1)).Box({0.78f, 0.46f}, {0.3f, 0.2f}, 0.06f);
        p.Color(Color(1, 0.85f, 0.3f, 1)).Circle({0.76f, 0.46f}, 0.05f);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Map() {
    static const auto sprite = IconPainter::Later(128, "Map", [](IconPainter& p) {
        // Neighbouring panels tilt opposite ways to look folded.
        p.Color(kWhite)
            .Box({0.22f, 0.46f}, {0.22f, 0.66f}, 0.03f, -6)
            .Box({0.5f, 0.48f}, {0.22f, 0.66f}, 0.03f, 6);
        p.Box({0.78f, 0.46f}, {0.22f, 0.66f}, 0.03f, -6);
        p.Color(Color(0.93f, 0.3f, 0.3f, 1)).Circle({0.62f, 0.66f}, 0.13f);
        p.Triangle({0.52f, 0.62f}, {0.72f, 0.62f}, {0.62f, 0.4f});
        p.Color(kWhite).Circle({0.62f, 0.67f}, 0.05f);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Chevron() {
    static const auto sprite = IconPainter::Later(128, "Chevron", [](IconPainter& p) {
        // Both strokes share the point (0.32, 0.5), the tip.
        p.Color(kWhite).Line({0.62f, 0.2f}, {0.32f, 0.5f}, 0.13f).Line({0.32f, 0.5f}, {0.62f, 0.8f}, 0.13f);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Check() {
    static const auto sprite = IconPainter::Later(128, "Check", [](IconPainter& p) {
        p.Color(kWhite).Line({0.22f, 0.5f}, {0.42f, 0.3f}, 0.13f).Line({0.42f, 0.3f}, {0.8f, 0.72f}, 0.13f);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Padlock() {
    static const auto sprite = IconPainter::Later(128, "Padlock", [](IconPainter& p) {
        // The cut clears the ring below 0.52, leaving an arch; the body, whose top is at 0.57,
        // then covers its ends.
        p.Color(kWhite).Ring({0.5f, 0.62f}, 0.19f, 0.08f).Cut().Box({0.5f, 0.42f}, {0.6f, 0.2f}).Paint();
        p.Color(kWhite).Box({0.5f, 0.36f}, {0.6f, 0.42f}, 0.07f);
        p.Cut().Circle({0.5f, 0.4f}, 0.06f).Box({0.5f, 0.31f}, {0.05f, 0.12f}).Paint();
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PurchaseArt::Swipe() {
    static const auto sprite = IconPainter::Later(128, "Swipe", [](IconPainter& p) {
        p.Color(kWhite).Line({0.1f, 0.78f}, {0.9f, 0.78f}, 0.05f);
        p.Triangle({0.04f, 0.78f}, {0.16f, 0.86f}, {0.16f, 0.7f})
            .Triangle({0.96f, 0.78f}, {0.84f, 0.86f}, {0.84f, 0.7f});
        p.Box({0.5f, 0.5f}, {0.12f, 0.34f}, 0.06f).Box({0.56f, 0.28f}, {0.36f, 0.3f}, 0.1f);
    });
    return sprite;
}

}  // namespace content
