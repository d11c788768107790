/*
 * Builds the map's opening button and a window that starts hidden, and wires both to a MapPanel.
 * For each region the panel gets a background segment, a gold segment and a stop button, pushed in
 * region order, so one index means the same region in all three lists. The panel component sits on
 * the window's parent, so hiding the window leaves it active. Opening shows the window before
 * OpenPanel runs, and closing calls ClosePanel before the window goes.
 */
#include "content/purchase/MapScreen.h"

#include <array>
#include <cmath>
#include <string>

#include "content/hud/HudLook.h"
#include "content/purchase/PurchaseArt.h"
#include "content/purchase/PurchaseScenery.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "trading/MapPanel.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;
using L = content::HudLook;

namespace content {
namespace {

const Vector2 kCentre{0.5f, 0.5f};

// Stops from the bottom of the card to the top, swinging left and right.
const std::array<Vector2, MapPanel::kRegionCount> kStops{
    {{-250, -560}, {200, -430}, {-160, -270}, {260, -110}, {-220, 60}, {180, 220}, {-200, 390}, {210, 560}}};
// Indexed by region, in the same order as kStops.
const std::array<Color, MapPanel::kRegionCount> kRegionColours{{{0.72f, 0.5f, 0.3f, 1},
                                                                {0.35f, 0.7f, 0.3f, 1},
                                                                {0.93f, 0.68f, 0.3f, 1},
                                                                {0.55f, 0.75f, 0.95f, 1},
                                                                {0.5f, 0.55f, 0.65f, 1},
                                                                {0.2f, 0.5f, 0.25f, 1},
                                                                {0.2f, 0.7f, 0.9f, 1},
                                                                {0.9f, 0.5f, 0.15f, 1}}};

Transform* T(GameObject* o) {
    return &o->transform();
}

// A segment from a to b: a horizontal bar turned to point at b, filling from a.
Image* Segment(Transform* parent, const std::string& name, Vector2 a, Vector2 b, float width, Color color) {
    // From (-250, -560) to (200, -430), d is (450, 130): a bar about 468 long, centred on (-25,
    // -495) and turned about 16 degrees.
    Vector2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    Vector2 mid = (a + b) * 0.5f;
    GameObject* object = L::Node(parent, name, kCentre, mid, {length, width});
    // The factor turns radians into degrees. atan2 keeps the direction when b lies to the left: d
    // = (-360, 160) gives about 156 degrees, which swings the bar's left end round to a.
    object->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
    auto* image = object->AddComponent<Image>();
    image->sprite = engine::Sprite::RoundedRect(static_cast<int>(width / 2));
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    // Left is meant before the turn, so it is the end at a whichever way the bar points.
    image->fillOrigin = Image::Left;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The starts count cars from 0 and the label from 1: starts of 0 and 5 would read "1-5". The last
// region also reads the entry after its own, so the table needs one more start than there are
// regions.
std::string RangeText(int region) {
    int first = PurchaseScenery::kRegionStarts[region];
    int last = PurchaseScenery::kRegionStarts[region + 1] - 1;
    return std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

// The stop's own picture is on its root, so that its first child, the done mark, draws over it.
engine::Button* Stop(Transform* parent, int region) {
    // Made before the stop so that it lies behind it, showing 8 units lower.
    Image* shadow = L::Box(parent, "Shadow " + std::to_string(region + 1), kCentre,
                           kStops[region] + Vector2(0, -8), {150, 150}, L::kShadow, 75);
    shadow->sprite = engine::Sprite::Circle(75);
    shadow->type = Image::Type::Simple;
    shadow->raycastTarget = false;
    GameObject* root =
        L::Node(parent, "Region " + std::to_string(region + 1), kCentre, kStops[region], {150, 150});
    auto* face = root->AddComponent<Image>();
    face->sprite = engine::Sprite::Circle(75);
    face->color = kRegionColours[region];
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->disabledColor = Color(0.6f, 0.6f, 0.6f, 1);

    // Has to stay the first thing created under the root, ahead of the labels, to remain its first
    // child. Disc and tick take no raycasts, which leaves taps to the stop's face.
    GameObject* mark = L::Node(T(root), "Done", {1, 1}, {-14, -14}, {64, 64});
    auto* disc = mark->AddComponent<Image>();
    disc->sprite = engine::Sprite::Circle(32);
    disc->color = L::kGreen;
    disc->raycastTarget = false;
    GameObject* tick = L::Node(T(mark), "Tick", kCentre, {0, 0}, {46, 46});
    auto* tickImage = tick->AddComponent<Image>();
    tickImage->sprite = PurchaseArt::Check();
    tickImage->raycastTarget = false;
    L::Label(T(root), "Number", std::to_string(region + 1), kCentre, {0, 14}, {120, 80}, 64);
    L::Label(T(root), "Cars", RangeText(region), kCentre, {0, -40}, {140, 40}, 28, Color(1, 1, 1, 0.9f));
    return button;
}

}  // namespace

MapPanel* MapScreen::Build(Transform* canvas, GameData* data) {
    // Under the map's window, which covers it while open.
    engine::Button* open = L::RoundButton(canvas, "MapButton", {0, 1}, {110, -330}, 130, L::kBlue, "star");
    // The star that the round button comes with gives way to the map picture. The child must be
    // called "Icon", as the result of Find is used directly.
    open->transform().Find("Icon")->gameObject()->SetActive(false);
    GameObject* mapIcon = L::Node(T(open->gameObject()), "MapIcon", kCentre, {0, 0}, {92, 92});
    auto* mapImage = mapIcon->AddComponent<Image>();
    mapImage->sprite = PurchaseArt::Map();
    mapImage->raycastTarget = false;
    GameObject* root = L::Stretched(canvas, "MapPanel");
    auto* map = root->AddComponent<MapPanel>();
    map->gameData = data;

    GameObject* window = L::Stretched(T(root), "MapWindow");
    L::Dim(T(window), "Dim", 0.7f);
    GameObject* card =
        L::Panel(T(window), "Card", kCentre, {0, -20}, {960, 1500}, Color(0.93f, 0.89f, 0.78f, 1), 56);
    Image* title = L::Box(T(card), "TitleBar", {0.5f, 1}, {0, -10}, {420, 110}, L::kBlue, 55);
    GameObject* titleIcon = L::Node(T(title->gameObject()), "MapIcon", kCentre, {0, 0}, {90, 90});
    auto* titleImage = titleIcon->AddComponent<Image>();
    titleImage->sprite = PurchaseArt::Map();
    titleImage->raycastTarget = false;

    // Created before the stops, so the lines run beneath them.
    GameObject* paths = L::Node(T(card), "Paths", kCentre, {0, 0}, {960, 1500});
    for (int r = 0; r < MapPanel::kRegionCount; ++r) {
        // The first region has no stop before it, so its path starts 120 left of and below its own
        // stop, at (-370, -680).
        Vector2 from = r == 0 ? kStops[0] + Vector2(-120, -120) : kStops[r - 1];
        map->pathBackground.push_back(Segment(T(paths), "PathBackground " + std::to_string(r + 1), from,
                                              kStops[r], 30, Color(0.55f, 0.5f, 0.42f, 1)));
    }
    // A second loop, so that the gold segments all come after the backgrounds; in a single loop a
    // later background would cover the end of the gold before it. At 18 wide on 30, the gold
    // leaves a rim of 6 on each side.
    for (int r = 0; r < MapPanel::kRegionCount; ++r) {
        Vector2 from = r == 0 ? kStops[0] + Vector2(-120, -120) : kStops[r - 1];
        map->path.push_back(
            Segment(T(paths), "Path " + std::to_string(r + 1), from, kStops[r], 18, L::kGold));
    }
    for (int r = 0; r < MapPanel::kRegionCount; ++r) map->levelButtons.push_back(Stop(T(card), r));

    engine::Button* close = L::RoundButton(T(card), "MapClose", {1, 1}, {-40, -40}, 110, L::kRed, "close");
    close->onClick.Add(map, [map, window] {
        map->ClosePanel();
        window->SetActive(false);
    });
    // Hidden once it is fully built; the opening button brings it back.
    window->SetActive(false);

    open->onClick.Add(map, [map, window] {
        window->SetActive(true);
        map->OpenPanel();
    });
    map->mapButton = open;
    return map;
}

}  // namespace content
