/*
 * Paints the icons from simple shapes and hands them out as cached sprites. Get looks a name up in
 * the catalogue, wraps the matching drawing function in a deferred texture and keeps the sprite
 * for the rest of the run. The drawing functions share one convention: coordinates run from 0 to 1
 * with y pointing up, and later shapes go over earlier ones. Shapes between Cut and Paint erase
 * what is already there, so the order of calls inside a function decides the picture.
 */
#include "content/hud/HudIcons.h"

#include <cmath>
#include <map>
#include <string>

#include "content/hud/IconPainter.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using engine::Vector2;

namespace content {
namespace {

using Draw = void (*)(IconPainter&);

// Side of the square textures in pixels. The drawings use fractions of it, so changing it alters
// sharpness and not layout.
constexpr int kSide = 128;

void Drill(IconPainter& p) {
    p.Box({0.42f, 0.62f}, {0.5f, 0.22f}, 0.06f);
    p.Box({0.32f, 0.36f}, {0.16f, 0.36f}, 0.05f, -12);
    p.Box({0.74f, 0.62f}, {0.1f, 0.14f}, 0.02f);
    p.Line({0.78f, 0.62f}, {0.94f, 0.62f}, 0.05f);
    p.Box({0.34f, 0.16f}, {0.26f, 0.1f}, 0.03f);
}

// Overlapping circles merge into one white mass; the small cut near the left leaves a highlight in
// it.
void Foaming(IconPainter& p) {
    p.Circle({0.38f, 0.42f}, 0.2f).Circle({0.64f, 0.5f}, 0.16f).Circle({0.5f, 0.7f}, 0.13f);
    p.Circle({0.72f, 0.26f}, 0.09f).Circle({0.24f, 0.74f}, 0.07f);
    p.Cut().Circle({0.32f, 0.48f}, 0.05f).Paint();
}

void Grinding(IconPainter& p) {
    p.Ring({0.38f, 0.56f}, 0.22f, 0.1f).Circle({0.38f, 0.56f}, 0.06f);
    p.Line({0.5f, 0.44f}, {0.86f, 0.12f}, 0.12f);
    p.Line({0.66f, 0.74f}, {0.86f, 0.86f}, 0.04f).Line({0.7f, 0.62f}, {0.92f, 0.66f}, 0.04f);
}

void Hammer(IconPainter& p) {
    p.Line({0.3f, 0.14f}, {0.62f, 0.62f}, 0.11f);
    // The handle rises at about 56 degrees, since atan(0.48 / 0.32) = 56.3. Turning the head by
    // -33 sets it square across the handle, so the two have to change together.
    p.Box({0.6f, 0.7f}, {0.52f, 0.2f}, 0.04f, -33);
}

void Lever(IconPainter& p) {
    p.Line({0.22f, 0.12f}, {0.7f, 0.74f}, 0.1f);
    p.Ring({0.6f, 0.8f}, 0.12f, 0.1f);
    // Opens the ring on its left side to make a hook. The foot is drawn after Paint, back in
    // normal mode.
    p.Cut().Box({0.5f, 0.86f}, {0.16f, 0.3f}).Paint();
    p.Line({0.16f, 0.14f}, {0.3f, 0.08f}, 0.1f);
}

void Paint(IconPainter& p) {
    p.Box({0.4f, 0.38f}, {0.36f, 0.56f}, 0.07f);
    p.Box({0.4f, 0.72f}, {0.2f, 0.12f}, 0.03f);
    p.Box({0.4f, 0.82f}, {0.08f, 0.08f}, 0.02f);
    for (Vector2 dot : {Vector2{0.66f, 0.86f}, Vector2{0.76f, 0.78f}, Vector2{0.84f, 0.9f},
                        Vector2{0.86f, 0.7f}, Vector2{0.74f, 0.94f}})
        p.Circle(dot, 0.035f);
    // Leaves a label-shaped window in the can, whose body has to be painted first.
    p.Cut().Box({0.4f, 0.36f}, {0.24f, 0.18f}, 0.03f).Paint();
}

void Scrape(IconPainter& p) {
    p.Line({0.24f, 0.2f}, {0.5f, 0.5f}, 0.12f);
    p.Triangle({0.44f, 0.52f}, {0.86f, 0.62f}, {0.58f, 0.9f});
}

void Screw(IconPainter& p) {
    p.Circle({0.5f, 0.62f}, 0.26f);
    p.Box({0.5f, 0.26f}, {0.16f, 0.34f}, 0.03f);
    for (float y : {0.16f, 0.26f}) p.Line({0.38f, y}, {0.62f, y + 0.05f}, 0.04f);
    // Two crossed bars cut the slot into the head; both are 0.32 long, inside the head's diameter
    // of 0.52.
    p.Cut().Box({0.5f, 0.62f}, {0.32f, 0.07f}).Box({0.5f, 0.62f}, {0.07f, 0.32f}).Paint();
}

void Washing(IconPainter& p) {
    p.Circle({0.5f, 0.36f}, 0.24f);
    // The base corners lie 0.22 from the middle at y 0.44, where the circle is about 0.226 wide on
    // either side. They stay just inside it, so the drop's outline has no step.
    p.Triangle({0.28f, 0.44f}, {0.72f, 0.44f}, {0.5f, 0.9f});
    p.Cut().Ring({0.5f, 0.36f}, 0.14f, 0.05f).Box({0.6f, 0.5f}, {0.2f, 0.3f}).Paint();
}

void Weld(IconPainter& p) {
    p.Line({0.18f, 0.18f}, {0.56f, 0.56f}, 0.14f);
    p.Triangle({0.58f, 0.48f}, {0.7f, 0.6f}, {0.9f, 0.9f});
    p.Circle({0.66f, 0.56f}, 0.07f);
}

void Wheel(IconPainter& p) {
    p.Ring({0.5f, 0.5f}, 0.34f, 0.14f);
    p.Circle({0.5f, 0.5f}, 0.09f);
    for (int i = 0; i < 5; ++i) {
        // Five spokes 72 degrees apart, the first pointing straight up. They stop at 0.3 from the
        // centre, inside the band of the rim.
        float a = glm::radians(90.0f + 72.0f * i);
        p.Line({0.5f, 0.5f}, {0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)}, 0.05f);
    }
}

// A side view of a car, the base of the body-part icons.
void CarSide(IconPainter& p) {
    p.Box({0.5f, 0.42f}, {0.86f, 0.22f}, 0.08f);
    p.Box({0.46f, 0.58f}, {0.46f, 0.2f}, 0.08f);
    // The arches are cut before the wheels go in. Radius 0.1 against 0.07 leaves a clear gap of
    // 0.03 around the wheel, without which it would melt into the body.
    p.Cut().Circle({0.27f, 0.3f}, 0.1f).Circle({0.73f, 0.3f}, 0.1f).Paint();
    p.Circle({0.27f, 0.3f}, 0.07f).Circle({0.73f, 0.3f}, 0.07f);
}

void Body(IconPainter& p) {
    CarSide(p);
    // The windows are holes in the cabin, so CarSide has to have run already.
    p.Cut().Box({0.37f, 0.58f}, {0.14f, 0.1f}, 0.02f).Box({0.55f, 0.58f}, {0.14f, 0.1f}, 0.02f).Paint();
}

void Hood(IconPainter& p) {
    // Two triangles sharing the edge from (0.12, 0.3) to (0.72, 0.72) make one trapezoid, wide at
    // the bottom.
    p.Triangle({0.12f, 0.3f}, {0.88f, 0.3f}, {0.72f, 0.72f});
    p.Triangle({0.12f, 0.3f}, {0.72f, 0.72f}, {0.28f, 0.72f});
    p.Cut().Line({0.5f, 0.36f}, {0.5f, 0.66f}, 0.04f).Paint();
}

void Door(IconPainter& p) {
    p.Box({0.5f, 0.46f}, {0.56f, 0.66f}, 0.08f);
    p.Cut()
        .Triangle({0.28f, 0.58f}, {0.72f, 0.58f}, {0.72f, 0.74f})
        .Box({0.62f, 0.44f}, {0.14f, 0.05f}, 0.02f)
        .Paint();
}

void Mirror(IconPainter& p) {
    p.Ellipse({0.56f, 0.6f}, {0.3f, 0.2f});
    p.Line({0.3f, 0.5f}, {0.16f, 0.24f}, 0.1f);
    // A smaller ellipse with the same centre is removed, which leaves the rim of the mirror.
    p.Cut().Ellipse({0.56f, 0.6f}, {0.2f, 0.11f}).Paint();
}

void Exhaust(IconPainter& p) {
    p.Line({0.1f, 0.3f}, {0.58f, 0.3f}, 0.14f);
    p.Box({0.62f, 0.3f}, {0.1f, 0.2f}, 0.03f);
    p.Circle({0.76f, 0.46f}, 0.08f).Circle({0.84f, 0.64f}, 0.1f).Circle({0.72f, 0.8f}, 0.07f);
}

void Trunk(IconPainter& p) {
    p.Box({0.5f, 0.36f}, {0.76f, 0.34f}, 0.06f);
    p.Box({0.5f, 0.66f}, {0.6f, 0.16f}, 0.06f, 8);
    p.Cut().Box({0.5f, 0.4f}, {0.14f, 0.08f}, 0.02f).Paint();
}

void Bumper(IconPainter& p) {
    p.Box({0.5f, 0.46f}, {0.86f, 0.2f}, 0.1f);
    p.Cut().Box({0.5f, 0.46f}, {0.36f, 0.06f}, 0.03f).Paint();
    p.Circle({0.2f, 0.62f}, 0.06f).Circle({0.8f, 0.62f}, 0.06f);
}

void Cable(IconPainter& p) {
    p.Box({0.5f, 0.62f}, {0.34f, 0.26f}, 0.06f);
    p.Line({0.42f, 0.74f}, {0.42f, 0.9f}, 0.06f).Line({0.58f, 0.74f}, {0.58f, 0.9f}, 0.06f);
    p.Line({0.5f, 0.48f}, {0.5f, 0.34f}, 0.08f);
    p.Line({0.5f, 0.34f}, {0.3f, 0.18f}, 0.08f).Line({0.3f, 0.18f}, {0.12f, 0.22f}, 0.08f);
}

// The sound icons build on this shape; its cone opens to the right and ends at x 0.54.
void Speaker(IconPainter& p) {
    p.Box({0.24f, 0.5f}, {0.16f, 0.26f}, 0.03f);
    p.Triangle({0.22f, 0.5f}, {0.54f, 0.84f}, {0.54f, 0.16f});
}

void SoundOn(IconPainter& p) {
    Speaker(p);
    p.Ring({0.52f, 0.5f}, 0.16f, 0.06f).Ring({0.52f, 0.5f}, 0.3f, 0.06f);
    // Keeps the right-hand arcs as sound waves. The cut spans x 0.26 to 0.54 over the full height
    // and takes the cone with it, which is why the speaker is painted again afterwards.
    p.Cut().Box({0.4f, 0.5f}, {0.28f, 1}).Paint();
    Speaker(p);
}

// Crosses out whatever has been painted so far, so call it last. The cut is 0.16 wide and the
// stroke 0.07, which leaves 0.045 clear on both sides and keeps white on white readable.
void Slash(IconPainter& p) {
    p.Cut().Line({0.14f, 0.86f}, {0.86f, 0.14f}, 0.16f).Paint();
    p.Line({0.16f, 0.84f}, {0.84f, 0.16f}, 0.07f);
}

void SoundOff(IconPainter& p) {
    Speaker(p);
    p.Line({0.64f, 0.38f}, {0.88f, 0.62f}, 0.07f).Line({0.64f, 0.62f}, {0.88f, 0.38f}, 0.07f);
}

void MusicOn(IconPainter& p) {
    p.Ellipse({0.32f, 0.26f}, {0.14f, 0.1f}).Ellipse({0.72f, 0.34f}, {0.14f, 0.1f});
    p.Line({0.44f, 0.28f}, {0.44f, 0.8f}, 0.06f).Line({0.84f, 0.36f}, {0.84f, 0.88f}, 0.06f);
    // The two triangles form the slanted beam. Its ends at x 0.41 and 0.87 match the outer edges
    // of the stems: 0.44 - 0.03 and 0.84 + 0.03.
    p.Triangle({0.41f, 0.72f}, {0.87f, 0.8f}, {0.41f, 0.86f})
        .Triangle({0.41f, 0.86f}, {0.87f, 0.8f}, {0.87f, 0.94f});
}

void MusicOff(IconPainter& p) {
    MusicOn(p);
    Slash(p);
}

void Phone(IconPainter& p) {
    p.Box({0.5f, 0.5f}, {0.36f, 0.64f}, 0.07f);
    p.Cut().Box({0.5f, 0.52f}, {0.26f, 0.46f}, 0.02f).Paint();
    p.Circle({0.5f, 0.23f}, 0.03f);
}

void HapticOn(IconPainter& p) {
    Phone(p);
    // The sign mirrors the vibration marks to both sides of the phone; the outer pair is shorter,
    // 0.16 against 0.28.
    for (float s : {-1.0f, 1.0f}) {
        p.Line({0.5f + s * 0.28f, 0.36f}, {0.5f + s * 0.28f, 0.64f}, 0.05f);
        p.Line({0.5f + s * 0.38f, 0.42f}, {0.5f + s * 0.38f, 0.58f}, 0.05f);
    }
}

void HapticOff(IconPainter& p) {
    Phone(p);
    Slash(p);
}

void Gear(IconPainter& p) {
    // Four bars through the centre give eight teeth, as both ends of a bar stick out. They reach
    // 0.43 and the disc covers 0.29, so a tooth is 0.14 long.
    for (int i = 0; i < 4; ++i) p.Box({0.5f, 0.5f}, {0.2f, 0.86f}, 0.04f, 45.0f * i);
    p.Circle({0.5f, 0.5f}, 0.29f);
    p.Cut().Circle({0.5f, 0.5f}, 0.12f).Paint();
}

void Globe(IconPainter& p) {
    p.Ring({0.5f, 0.5f}, 0.36f, 0.07f);
    p.Shape([](Vector2 q) {
        Vector2 d = (q - Vector2{0.5f, 0.5f}) / Vector2{0.16f, 0.36f};
        return std::abs(glm::length(d) - 1) * 0.16f - 0.03f;
    });
    p.Line({0.14f, 0.5f}, {0.86f, 0.5f}, 0.06f).Line({0.5f, 0.14f}, {0.5f, 0.86f}, 0.06f);
    p.Line({0.22f, 0.7f}, {0.78f, 0.7f}, 0.05f).Line({0.22f, 0.3f}, {0.78f, 0.3f}, 0.05f);
}

void Hand(IconPainter& p) {
    p.Line({0.42f, 0.5f}, {0.42f, 0.88f}, 0.13f);
    p.Line({0.55f, 0.46f}, {0.55f, 0.64f}, 0.12f).Line({0.67f, 0.44f}, {0.67f, 0.6f}, 0.11f);
    p.Line({0.78f, 0.42f}, {0.78f, 0.54f}, 0.1f);
    p.Box({0.6f, 0.3f}, {0.44f, 0.36f}, 0.14f);
    p.Line({0.3f, 0.44f}, {0.4f, 0.28f}, 0.12f);
}

void GiftBase(IconPainter& p) {
    p.Box({0.5f, 0.36f}, {0.64f, 0.44f}, 0.04f);
    // The cut is wider than the ribbon, 0.12 against 0.08, so a slit of 0.02 shows on both sides.
    // It is also taller than the box, so the slit runs right through.
    p.Cut().Box({0.5f, 0.36f}, {0.12f, 0.46f}).Paint();
    p.Box({0.5f, 0.36f}, {0.08f, 0.44f});
}

void Gift(IconPainter& p) {
    GiftBase(p);
    p.Box({0.5f, 0.64f}, {0.74f, 0.14f}, 0.03f);
    p.Ring({0.4f, 0.8f}, 0.08f, 0.05f).Ring({0.6f, 0.8f}, 0.08f, 0.05f);
}

void GiftOpen(IconPainter& p) {
    GiftBase(p);
    p.Box({0.44f, 0.8f}, {0.74f, 0.14f}, 0.03f, 18);
    // The rays start at x 0.3, 0.5 and 0.7 and end at 0.22, 0.5 and 0.78, fanning out below the
    // tilted lid.
    for (int i = 0; i < 3; ++i) p.Line({0.3f + 0.2f * i, 0.6f}, {0.22f + 0.28f * i, 0.72f}, 0.04f);
}

void Check(IconPainter& p) {
    p.Line({0.2f, 0.52f}, {0.42f, 0.28f}, 0.14f).Line({0.42f, 0.28f}, {0.82f, 0.74f}, 0.14f);
}

void Video(IconPainter& p) {
    p.Box({0.44f, 0.5f}, {0.6f, 0.44f}, 0.08f);
    p.Triangle({0.72f, 0.5f}, {0.92f, 0.7f}, {0.92f, 0.3f});
    p.Cut().Triangle({0.36f, 0.36f}, {0.36f, 0.64f}, {0.58f, 0.5f}).Paint();
}

void Steering(IconPainter& p) {
    p.Ring({0.5f, 0.5f}, 0.34f, 0.1f);
    p.Circle({0.5f, 0.5f}, 0.1f);
    p.Line({0.18f, 0.54f}, {0.82f, 0.54f}, 0.1f).Line({0.5f, 0.5f}, {0.5f, 0.16f}, 0.1f);
}

void Skip(IconPainter& p) {
    p.Triangle({0.14f, 0.22f}, {0.14f, 0.78f}, {0.5f, 0.5f})
        .Triangle({0.46f, 0.22f}, {0.46f, 0.78f}, {0.82f, 0.5f});
    // The bar's left edge is 0.86 - 0.04 = 0.82, exactly where the second arrow's tip ends.
    p.Box({0.86f, 0.5f}, {0.08f, 0.56f}, 0.02f);
}

void Next(IconPainter& p) {
    p.Triangle({0.26f, 0.18f}, {0.26f, 0.82f}, {0.8f, 0.5f});
}

void Close(IconPainter& p) {
    p.Line({0.24f, 0.24f}, {0.76f, 0.76f}, 0.14f).Line({0.24f, 0.76f}, {0.76f, 0.24f}, 0.14f);
}

void Star(IconPainter& p) {
    for (int i = 0; i < 5; ++i) {
        float a = glm::radians(90.0f + 72.0f * i);
        // Joins a point to the next but one: 144 degrees is two steps of 72. With the centre as
        // third corner, five such triangles fill the star.
        float b = glm::radians(90.0f + 72.0f * i + 144.0f);
        p.Triangle({0.5f + 0.44f * std::cos(a), 0.5f + 0.44f * std::sin(a)}, {0.5f, 0.5f},
                   {0.5f + 0.44f * std::cos(b), 0.5f + 0.44f * std::sin(b)});
    }
    // The star's inner corners lie at 0.44 * cos 72 / cos 36, about 0.168, so this circle just
    // reaches them and covers the seams in the middle.
    p.Circle({0.5f, 0.5f}, 0.17f);
}

void Grinder(IconPainter& p) {
    Grinding(p);
}

void Outline(IconPainter& p) {
    // The distance to a rounded square of half side 0.46 and corner radius 0.2, turned into a band
    // of 0.035 to either side. At (0.96, 0.5), d is (0.2, -0.26) and the distance is 0.2 - 0.2 =
    // 0, the middle of the line. The band's outer edge at 0.495 stays just inside the picture.
    p.Shape([](Vector2 q) {
        Vector2 d = glm::abs(q - Vector2{0.5f}) - Vector2{0.46f} + Vector2{0.2f};
        float box = glm::length(glm::max(d, Vector2(0))) + std::min(std::max(d.x, d.y), 0.0f) - 0.2f;
        return std::abs(box) - 0.035f;
    });
}

void Disc(IconPainter& p) {
    p.Circle({0.5f, 0.5f}, 0.4f);
}

// Names are case-sensitive. The transparent comparator lets a string_view be looked up without
// building a string first.
const std::map<std::string, Draw, std::less<>>& Catalogue() {
    static const std::map<std::string, Draw, std::less<>> icons = {
        {"Drill", Drill},         {"Foaming", Foaming},   {"Grinding", Grinding}, {"Hammer", Hammer},
        {"Lever", Lever},         {"Paint", Paint},       {"Scrape", Scrape},     {"Screw", Screw},
        {"Washing", Washing},     {"Weld", Weld},         {"Wheel", Wheel},       {"Hood", Hood},
        {"Mirror", Mirror},       {"Door", Door},         {"Exhaust", Exhaust},   {"Trunk", Trunk},
        {"Body", Body},           {"Bumper", Bumper},     {"Cable", Cable},       {"soundOn", SoundOn},
        {"soundOff", SoundOff},   {"musicOn", MusicOn},   {"musicOff", MusicOff}, {"hapticOn", HapticOn},
        {"hapticOff", HapticOff}, {"gear", Gear},         {"globe", Globe},       {"hand", Hand},
        {"gift", Gift},           {"giftOpen", GiftOpen}, {"check", Check},       {"video", Video},
        {"steering", Steering},   {"skip", Skip},         {"next", Next},         {"close", Close},
        {"star", Star},           {"grinder", Grinder},   {"outline", Outline},
    };
    return icons;
}

}  // namespace

// A HUD hands out far more icons than one screen shows, so each is painted when first drawn.
std::shared_ptr<engine::Sprite> HudIcons::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    auto entry = Catalogue().find(name);
    const Draw draw = entry != Catalogue().end() ? entry->second : Disc;
    // The lambda may run long after Get has returned, so it captures the function pointer by value
    // and builds its own painter.
    auto texture = engine::Texture::Deferred(kSide, kSide, [draw] {
        IconPainter painter(kSide);
        draw(painter);
        return std::move(*painter.texture());
    });
    texture->name = std::string(name);
    auto sprite = engine::Sprite::Create(texture, std::string(name));
    // Unknown names are stored too, so asking again returns the same disc.
    made.emplace(std::string(name), sprite);
    return sprite;
}

}  // namespace content
