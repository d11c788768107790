/*
 * Builds the backdrops of the hub: one long straight yard and eight themed regions, each under its
 * own root object with its sky colours. A table of themes supplies colours and a function that
 * places one prop, and Region walks its car numbers along a winding road, calling that function
 * beside each car. While doing so it writes each car's pose into a list shared by all regions.
 * Random placement comes from fixed seeds, so a scenery looks the same on each build. Build hides
 * all the roots at the end.
 */
#include "content/purchase/PurchaseScenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/purchase/RowTiles.h"
#include "content/purchase/SceneryProps.h"
#include "content/purchase/SkyTint.h"
#include "platform/GameObject.h"
#include "platform/VectorMath.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using P = content::SceneryProps;

namespace content {
namespace {

// Distance between neighbouring cars, used for the row's length and for each step along a region's
// road.
constexpr float kSpacing = 10;
// Distance between region origins along x. The longest region has 50 cars, so its road spans at
// most 490 and its ground at most 730, which leaves clear space before the next one.
constexpr float kRegionGap = 1500;

// The look of one region. The name only ends up in the root object's name; `prop` decides from k
// what to place, so the mix follows a fixed pattern while sizes and angles come from the dice.
struct Theme {
    const char* name;
    Color ground, road, skyTop, skyHorizon, ambientSky;
    // One prop behind the road at `at` (local to the region); k counts the props of the region.
    std::function<void(Transform*, Vector3 at, int k, P::Dice&)> prop;
};

Color Rgb(float r, float g, float b) {
    return {r, g, b, 1};
}
// Darkens to 70 percent and forces full opacity.
Color Dark(Color c) {
    return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1};
}

// Users take the index modulo 5, so adding or removing a colour means changing those expressions
// too.
const Color kContainerColours[] = {Rgb(0.2f, 0.45f, 0.75f), Rgb(0.8f, 0.25f, 0.2f), Rgb(0.2f, 0.6f, 0.4f),
                                   Rgb(0.95f, 0.65f, 0.15f), Rgb(0.55f, 0.3f, 0.65f)};

// The position in this list is the region number, so the order has to match kRegionStarts. The
// straight row borrows entry 0. Each call builds a new list, so a caller may change its copy
// without affecting the others.
std::vector<Theme> Themes() {
    return {
        {"Scrapyard", Rgb(0.55f, 0.47f, 0.38f), Rgb(0.3f, 0.28f, 0.27f), Rgb(0.38f, 0.55f, 0.78f),
         Rgb(0.86f, 0.82f, 0.72f), Rgb(0.66f, 0.63f, 0.6f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             if (k % 3 == 0)
                 P::TyreStack(t, at, d);
             else if (k % 3 == 1)
                 P::ScrapBlock(t, at, d);
             else
                 P::Container(t, at, P::Roll(d, -20, 20), kContainerColours[k % 5]);
         }},
        {"Farm", Rgb(0.47f, 0.6f, 0.33f), Rgb(0.55f, 0.45f, 0.32f), Rgb(0.3f, 0.56f, 0.9f),
         Rgb(0.82f, 0.9f, 0.96f), Rgb(0.62f, 0.68f, 0.62f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             // Tested before the even case, so k = 10 gives a barn and not a tree. The barn is set
             // 6 further back because it is much deeper than the other props.
             if (k % 7 == 3)
                 P::Barn(t, at + Vector3(0, 0, 6), P::Roll(d, -15, 15));
             else if (k % 2 == 0)
                 P::Tree(t, at, P::Roll(d, 0.9f, 1.4f), Rgb(0.25f, 0.55f, 0.22f));
             else
                 P::HayBale(t, at, P::Roll(d, 0, 180));
         }},
        {"Desert", Rgb(0.9f, 0.74f, 0.5f), Rgb(0.45f, 0.38f, 0.32f), Rgb(0.35f, 0.6f, 0.92f),
         Rgb(0.98f, 0.88f, 0.7f), Rgb(0.75f, 0.66f, 0.55f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             // The mesa is 10 high and centred at 5, so it stands on the ground; 14 units of extra
             // depth keep its bulk behind the smaller props.
             if (k % 5 == 2)
                 P::Solid(PrimitiveType::Cube, "Mesa", t, at + Vector3(0, 5, 14),
                          {P::Roll(d, 14, 22), 10, 10}, Rgb(0.78f, 0.42f, 0.26f));
             else if (k % 2 == 0)
                 P::Cactus(t, at, P::Roll(d, 0.9f, 1.5f));
             else
                 P::Rock(t, at, P::Roll(d, 0.8f, 2.2f), Rgb(0.7f, 0.5f, 0.35f));
         }},
        {"Snow", Rgb(0.93f, 0.95f, 0.98f), Rgb(0.42f, 0.45f, 0.5f), Rgb(0.55f, 0.68f, 0.85f),
         Rgb(0.9f, 0.93f, 0.97f), Rgb(0.75f, 0.78f, 0.85f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             if (k % 4 == 3)
                 P::Rock(t, at, P::Roll(d, 1, 2), Rgb(0.85f, 0.88f, 0.92f));
             else
                 P::Pine(t, at, P::Roll(d, 1, 1.6f), true);
         }},
        {"City", Rgb(0.5f, 0.52f, 0.55f), Rgb(0.2f, 0.21f, 0.24f), Rgb(0.42f, 0.52f, 0.7f),
         Rgb(0.86f, 0.84f, 0.82f), Rgb(0.62f, 0.62f, 0.66f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             // The lamp comes in addition to the building, 3 units nearer the road, while the
             // building moves 12 back.
             if (k % 2 == 0) P::StreetLamp(t, at - Vector3(0, 0, 3));
             const Color walls[] = {Rgb(0.75f, 0.72f, 0.68f), Rgb(0.55f, 0.6f, 0.68f), Rgb(0.8f, 0.6f, 0.5f)};
             // Braces evaluate from left to right, so the width is rolled before the height and
             // the same seed gives the same skyline.
             P::Building(t, at + Vector3(0, 0, 12), {P::Roll(d, 8, 11), P::Roll(d, 10, 28), 9}, walls[k % 3]);
         }},
        {"Forest", Rgb(0.3f, 0.45f, 0.27f), Rgb(0.4f, 0.33f, 0.26f), Rgb(0.35f, 0.55f, 0.75f),
         Rgb(0.75f, 0.86f, 0.8f), Rgb(0.55f, 0.62f, 0.55f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             const Color greens[] = {Rgb(0.18f, 0.42f, 0.2f), Rgb(0.28f, 0.5f, 0.18f),
                                     Rgb(0.14f, 0.34f, 0.2f)};
             if (k % 3 == 0)
                 P::Pine(t, at, P::Roll(d, 1.2f, 1.8f), false);
             else
                 P::Tree(t, at, P::Roll(d, 1.1f, 1.7f), greens[k % 3]);
             // An extra rock beside the tree or pine at k = 1, 5, 9 and so on.
             if (k % 4 == 1) P::Rock(t, at + Vector3(3, 0, -2), 0.8f, Rgb(0.45f, 0.45f, 0.42f));
         }},
        {"Beach", Rgb(0.96f, 0.86f, 0.62f), Rgb(0.5f, 0.45f, 0.4f), Rgb(0.2f, 0.6f, 0.95f),
         Rgb(0.8f, 0.93f, 0.98f), Rgb(0.75f, 0.72f, 0.65f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             const Color canopies[] = {Rgb(0.95f, 0.3f, 0.3f), Rgb(0.2f, 0.55f, 0.95f), Rgb(1, 0.8f, 0.2f)};
             // Umbrellas get only odd k, which still reaches all three colours: 1, 3 and 5 give
             // entries 1, 0 and 2.
             if (k % 2 == 0)
                 P::Palm(t, at, P::Roll(d, -1.5f, 1.5f));
             else
                 P::Umbrella(t, at, canopies[k % 3]);
         }},
        {"Harbour", Rgb(0.58f, 0.58f, 0.6f), Rgb(0.24f, 0.25f, 0.28f), Rgb(0.45f, 0.6f, 0.8f),
         Rgb(0.85f, 0.88f, 0.9f), Rgb(0.62f, 0.64f, 0.68f),
         [](Transform* t, Vector3 at, int k, P::Dice& d) {
             if (k % 6 == 2)
                 P::Crane(t, at + Vector3(0, 0, 8), P::Roll(d, -10, 10));
             else {
                 P::Container(t, at, 0, kContainerColours[k % 5]);
                 // Stacks a second container at exactly one container height. Its colour is two
                 // entries on, so the pair always differs: k = 4 takes entries 4 and 1.
                 if (k % 2 == 0) P::Container(t, at + Vector3(0, 2.6f, 0), 0, kContainerColours[(k + 2) % 5]);
             }
         }},
    };
}

// Makes the root that the hub shows or hides as a whole. The ambient light from below is the
// ground colour at 60 percent, so it follows the theme without a separate entry.
GameObject* Environment(const std::string& name, const Theme& theme) {
    GameObject* root = GameObject::Create(name);
    auto* sky = root->AddComponent<SkyTint>();
    sky->top = theme.skyTop;
    sky->horizon = theme.skyHorizon;
    sky->ambientSky = theme.ambientSky;
    sky->ambientGround = Rgb(theme.ground.r * 0.6f, theme.ground.g * 0.6f, theme.ground.b * 0.6f);
    return root;
}

}  // namespace

PurchaseScenery::Built PurchaseScenery::Build(int rowLength) {
    Built built;
    // Sized before the regions are built, because Region writes by car number and does not append.
    built.carPositions.assign(kCarCount, nullptr);
    built.environments.push_back(Row(rowLength));
    for (int r = 0; r < kRegionCount; ++r) built.environments.push_back(Region(r, built.carPositions));
    for (GameObject* environment : built.environments) environment->SetActive(false);
    return built;
}

// The straight yard along x. Ground, lane, kerb and fence are single pieces over the full length;
// the detailed props exist only on a few tiles that RowTiles moves with the camera.
GameObject* PurchaseScenery::Row(int rowLength) {
    Theme yard = Themes()[0];
    yard.skyTop = Rgb(0.33f, 0.52f, 0.8f);
    GameObject* root = Environment("Environment Row", yard);
    Transform* t = &root->transform();
    // For 200 slots this gives a length of 2200 around a middle of 1000, so the yard runs from
    // -100 to 2100 with 100 to spare at both ends.
    float length = static_cast<float>(rowLength) * kSpacing + 200;
    float middle = static_cast<float>(rowLength) * kSpacing / 2;
    // A plane is 10 units wide at scale 1, hence the division by 10.
    P::Solid(PrimitiveType::Plane, "Ground", t, {middle, 0, 20}, {length / 10, 1, 12},
             Rgb(0.5f, 0.46f, 0.4f));
    P::Solid(PrimitiveType::Cube, "Lane", t, {middle, 0.01f, 0}, {length, 0.02f, 8.5f},
             Rgb(0.3f, 0.3f, 0.32f));
    P::Solid(PrimitiveType::Cube, "Kerb", t, {middle, 0.08f, -4.4f}, {length, 0.12f, 0.25f},
             Rgb(0.46f, 0.46f, 0.45f));
    P::FencePanel(t, {middle, 0, 12}, length, Rgb(0.62f, 0.66f, 0.7f));

    auto* tiles = root->AddComponent<RowTiles>();
    P::Dice dice(7);
    // Seven tiles of 20 units cover 140 units around the view. They are all created at the origin
    // and get their x from RowTiles.
    for (int i = 0; i < 7; ++i) {
        GameObject* tile = GameObject::Create("Tile", t);
        Transform* tt = &tile->transform();
        // Lines at -5 and 5 in a 20 unit tile continue evenly over the tile edges, one every 10
        // units, which matches kSpacing.
        for (float x : {-5.0f, 5.0f})
            P::Solid(PrimitiveType::Cube, "Line", tt, {x, 0.03f, 0}, {0.18f, 0.02f, 8.5f},
                     Rgb(0.96f, 0.85f, 0.2f));
        P::StreetLamp(tt, {5, 0, 7});
        P::TyreStack(tt, {-2.5f, 0, 9}, dice);
        // The offsets 0, 1, 2 and 3 on i give the block and the three containers of a tile four
        // different colours.
        P::Solid(PrimitiveType::Cube, "Crushed", tt, {8.5f, 0.5f, 9.5f}, {3, 1, 1.7f},
                 Dark(kContainerColours[(i + 1) % 5]), {0, P::Roll(dice, -15, 15), 0});
        P::Container(tt, {-1, 0, 17}, P::Roll(dice, -4, 4), kContainerColours[i % 5]);
        P::Container(tt, {-1, 2.6f, 17}, P::Roll(dice, -4, 4), kContainerColours[(i + 2) % 5]);
        P::Container(tt, {9, 0, 18}, P::Roll(dice, -4, 4), kContainerColours[(i + 3) % 5]);
        tiles->tiles.push_back(tt);
    }
    return root;
}

// Lays one region car by car: pose, road piece, props, then a slightly turned step to the next
// car. Expects a region from 0 to 7 and a list already sized for all cars. Ground and sea come
// last because they depend on how far the road wandered.
GameObject* PurchaseScenery::Region(int region, std::vector<Transform*>& carPositions) {
    const Theme theme = Themes()[region];
    GameObject* root = Environment(std::string("Environment ") + theme.name, theme);
    // Region 0 starts at 5000 and region 7 at 15500, well past the straight yard's end at 2100.
    root->transform().SetPosition({5000 + kRegionGap * region, 0, 0});
    Transform* t = &root->transform();
    // Each region has its own seed, so a change to one leaves the dice of the others alone.
    P::Dice dice(101 + region);

    // `last` is excluded: region 1 holds cars 10 to 24.
    int first = kRegionStarts[region], last = kRegionStarts[region + 1];
    Vector3 at{0, 0, 0};
    float heading = 0;
    // Starting at zero is correct for the bounds because the first car stands at the region's
    // origin.
    Vector3 low{0}, high{0};
    int k = 0;
    for (int car = first; car < last; ++car, ++k) {
        // `right` runs along the road and `forward` across it towards the props. At heading 0 they
        // are plain x and plain z.
        Vector3 right{std::cos(heading), 0, std::sin(heading)};
        Vector3 forward{-std::sin(heading), 0, std::cos(heading)};
        GameObject* pose = GameObject::Create("CarPos " + std::to_string(car), t);
        pose->transform().SetLocalPosition(
            at + Vector3(0, -0.3f, 0));  // slots stand on the ground without their base
        pose->transform().SetLocalRotation(engine::Quat::LookRotation(forward));
        carPositions[car] = &pose->transform();

        // Each piece is 0.6 longer than the spacing, so neighbours overlap and no gap opens where
        // the road bends.
        GameObject* road = P::Solid(PrimitiveType::Cube, "Road", t, at + Vector3(0, 0.02f, 0),
                                    {kSpacing + 0.6f, 0.04f, 8}, theme.road);
        road->transform().SetLocalRotation(engine::Quat::LookRotation(forward));
        // The stripe inherits the road's scale: 0.5 of 10.6 puts it at the end of the piece, and
        // its top lies at 0.03, just above the road surface at 0.02.
        P::Solid(PrimitiveType::Cube, "Stripe", &road->transform(), {0.5f, 0.6f, -0.45f},
                 {0.02f, 0.3f, 0.03f}, Rgb(0.95f, 0.92f, 0.85f));
        // One prop near the road and one further back. Both distances start beyond the road's
        // edge, which is 4 from its middle.
        for (int n = 0; n < 2; ++n) {
            float across = n == 0 ? P::Roll(dice, 7, 11) : P::Roll(dice, 14, 26);
            float along = P::Roll(dice, -4, 4);
            // The near prop always gets an even number and the far one an odd number: k = 3 passes
            // 6 and 7. A theme that splits on even and odd therefore fills the two rows with
            // different things.
            theme.prop(t, at + forward * across + right * along, 2 * k + n, dice);
        }
        // The second car of every three also gets a prop on the opposite side, far enough out to
        // leave the road open.
        if (k % 3 == 1)
            theme.prop(t, at - forward * P::Roll(dice, 26, 34) + right * P::Roll(dice, -4, 4), 2 * k, dice);

        low = glm::min(low, at);
        high = glm::max(high, at);
        // The turn stays within 0.32 radians, about 18 degrees, so the road winds but always
        // advances along x. The region number shifts the wave, giving each road its own bends.
        heading = 0.32f * std::sin(0.42f * static_cast<float>(k + 1) + static_cast<float>(region));
        at += Vector3(std::cos(heading), 0, std::sin(heading)) * kSpacing;
    }
    Vector3 centre = (low + high) * 0.5f;
    // Adds 120 units of ground on each side of the cars' bounds.
    Vector3 span = high - low + Vector3(240, 0, 240);
    P::Solid(PrimitiveType::Plane, "Ground", t, {centre.x, 0, centre.z}, {span.x / 10, 1, span.z / 10},
             theme.ground);
    // Beach and harbour get water from 25 to 125 beyond the farthest car in z, 5 past the ground's
    // edge. It lies 0.05 up so that it covers the ground beneath.
    if (region == 6 || region == 7) {
        GameObject* sea = P::Solid(PrimitiveType::Plane, "Sea", t, {centre.x, 0.05f, high.z + 75},
                                   {span.x / 10, 1, 10}, Rgb(0.15f, 0.5f, 0.75f), {0, 0, 0}, 0.9f);
        sea->name = "Sea";
    }
    return root;
}

}  // namespace content
