/*
 * Works out where the parts of a car go, as plain data that other code turns into meshes. Panels
 * are rectangles in the (u, v) coordinates of the body's lower or cabin surface, while wheels and
 * fittings get positions in space. On the lower surface u runs from the rear at 0 to the front at
 * 1, and v mirrors left to right as 1 - v, so most parts are planned on the right and flipped. The
 * constructor runs all the planning, and the door edges found first are reused for the glass and
 * the mirrors. Afterwards the lists are only read.
 */
#include "content/car/CarLayout.h"

#include <algorithm>
#include <cmath>

#include "content/car/CarPartNames.h"

namespace content {

using engine::Vector3;
using N = CarPartNames;

namespace {

// Heights above the skin. Bumpers at 0.016 stand proud of the panels at 0.006, with skirts
// (0.010), grille (0.008) and lamps (0.011) between them.
constexpr float kPanelLift = 0.006f;
constexpr float kTrimLift = 0.016f;
constexpr float kGlassLift = 0.004f;
constexpr float kLampLift = 0.011f;

bool DeckTrunk(BodyFamily f) {
    return f == BodyFamily::Saloon || f == BodyFamily::Coupe || f == BodyFamily::SportsCar;
}

}  // namespace

// Only a reference to the shape is kept, so the shape must outlive the layout.
CarLayout::CarLayout(const CarBodyShape& shape) : shape_(shape) {
    // Must come first: it sets frontDoorZ_, splitZ_ and rearDoorZ_, which PlanGlass and
    // PlanFittings read.
    PlanDoors();
    PlanLids();
    PlanBumpersAndLights();
    PlanGlass();
    PlanWheels();
    PlanFittings();
}

// The returned reference points into panels_, so it holds only until the next Add, which may move
// the vector's contents. Add the screws before planning another panel.
PanelPlan& CarLayout::Add(std::string name, CarPartKind kind, CarFinish finish,
                          std::vector<PanelPatch> patches, float offset, bool recessed, std::string parent) {
    panels_.push_back(
        {std::move(name), kind, finish, std::move(patches), offset, std::move(parent), {}, recessed});
    return panels_.back();
}

Vector3 CarLayout::PatchPoint(const PanelPatch& p, float a, float b, float lift) const {
    // Blends linearly between the patch's edges: with u0 = 0.2 and u1 = 0.6, a = 0.5 gives u =
    // 0.4. PatchNormal must use the same mapping, or the lift would lean away from the surface.
    float u = p.u0 + (p.u1 - p.u0) * a, v = p.v0 + (p.v1 - p.v0) * b;
    Vector3 s = p.cabin ? shape_.Cabin(u, v) : shape_.Lower(u, v);
    return s + PatchNormal(p, a, b) * lift;
}

Vector3 CarLayout::PatchNormal(const PanelPatch& p, float a, float b) const {
    float u = p.u0 + (p.u1 - p.u0) * a, v = p.v0 + (p.v1 - p.v0) * b;
    return p.cabin ? shape_.CabinNormal(u, v) : shape_.LowerNormal(u, v);
}

void CarLayout::AddScrew(PanelPlan& plan, size_t patch, float a, float b) {
    const PanelPatch& p = plan.patches[patch];
    // The head sits 0.002 above the panel's own offset, so 0.008 above the skin for a door, and
    // the screw is driven against the outward normal.
    plan.screws.push_back({PatchPoint(p, a, b, plan.offset + 0.002f), -PatchNormal(p, a, b)});
}

void CarLayout::PlanDoors() {
    const CarModel& m = shape_.model();
    const float arch = shape_.archRadius();
    // Forward is +z, so the smaller value is the one further back: the door starts near the
    // windshield's foot unless the front wheel arch reaches behind that.
    frontDoorZ_ = std::min(shape_.windshieldZ() + 0.05f, shape_.frontAxleZ() - arch - 0.06f);
    rearDoorZ_ = shape_.rearAxleZ() + arch + 0.06f;
    // Each max can only move the rear edge forward: a pickup's doors end ahead of its rear window,
    // and a two-door car's doors are at most 1.3 long.
    if (m.family == BodyFamily::Pickup) rearDoorZ_ = std::max(rearDoorZ_, shape_.rearWindowZ() + 0.06f);
    if (m.doors <= 2) rearDoorZ_ = std::max(rearDoorZ_, frontDoorZ_ - 1.3f);
    // The front door gets 53% of the opening. With edges at 0.9 and -1.1 the split lies at 0.9 -
    // 2.0 * 0.53 = -0.16.
    splitZ_ = frontDoorZ_ - (frontDoorZ_ - rearDoorZ_) * 0.53f;

    // The sill height is turned into v at the middle of the opening only, and that one v serves
    // the full length, so the front and rear doors line up.
    float midU = shape_.LowerU((frontDoorZ_ + rearDoorZ_) / 2);
    float sill = shape_.LowerV(midU, shape_.Bottom((frontDoorZ_ + rearDoorZ_) / 2) + 0.17f);
    float top = CarBodyShape::kTopFlat - 0.004f;
    auto door = [&](const char* name, float zRear, float zFront, bool left) {
        PanelPatch p{false, shape_.LowerU(zRear), shape_.LowerU(zFront), sill, top};
        PanelPlan& plan =
            Add(name, CarPartKind::Door, CarFinish::Paint, {left ? Mirror(p) : p}, kPanelLift, true);
        // Hinge screws along the front edge.
        AddScrew(plan, 0, 0.96f, left ? 0.65f : 0.35f);
        // Mirroring reverses the direction of b, so the left door takes 1 - b: 0.3 there is the
        // same height as 0.7 on the right. The a of 0.96 needs no change, as u still ends at the
        // front.
        AddScrew(plan, 0, 0.96f, left ? 0.3f : 0.7f);
    };
    if (m.doors >= 4) {
        // Each door stops 0.006 short of the split, which leaves a gap of 0.012 between them.
        door(N::kDoorFR, splitZ_ + 0.006f, frontDoorZ_, false);
        door(N::kDoorFL, splitZ_ + 0.006f, frontDoorZ_, true);
        door(N::kDoorRR, rearDoorZ_, splitZ_ - 0.006f, false);
        door(N::kDoorRL, rearDoorZ_, splitZ_ - 0.006f, true);
    } else {
        door(N::kDoorFR, rearDoorZ_, frontDoorZ_, false);
        door(N::kDoorFL, rearDoorZ_, frontDoorZ_, true);
    }

    // Skirts run under the doors from arch to arch.
    PanelPatch skirt{false, shape_.LowerU(shape_.rearAxleZ() + arch + 0.015f),
                     shape_.LowerU(shape_.frontAxleZ() - arch - 0.015f), CarBodyShape::kBottomArc + 0.012f,
                     sill - 0.004f};
    for (bool left : {false, true}) {
        PanelPlan& plan = Add(left ? N::kSkirtL : N::kSkirtR, CarPartKind::Skirt, CarFinish::Trim,
                              {left ? Mirror(skirt) : skirt}, kPanelLift + 0.004f, true);
        AddScrew(plan, 0, 0.05f, 0.5f);
        AddScrew(plan, 0, 0.95f, 0.5f);
    }
}

void CarLayout::PlanLids() {
    const CarModel& m = shape_.model();
    // Lids start 0.002 past the flat top's edge and doors end 0.004 before it, leaving a gap of
    // 0.006 in v. Running from flat to 1 - flat, one patch crosses the centre line and needs no
    // mirrored twin.
    const float flat = CarBodyShape::kTopFlat + 0.002f;
    PanelPatch hood{false, shape_.LowerU(shape_.windshieldZ() + 0.05f), shape_.EndU(0.86f, true), flat,
                    1 - flat};
    PanelPlan& h = Add(N::kHood, CarPartKind::Hood, CarFinish::Paint, {hood}, kPanelLift, true);
    AddScrew(h, 0, 0.94f, 0.1f);
    AddScrew(h, 0, 0.94f, 0.9f);

    float deckEnd = shape_.LowerU(shape_.rearWindowZ() - 0.05f);
    float deckStart = shape_.EndU(0.86f, false);
    // A deck too short for a lid, under 0.02 in u, falls through to the rear face lid below, so
    // the car still gets a trunk.
    if (DeckTrunk(m.family) && deckEnd > deckStart + 0.02f) {
        PanelPlan& t = Add(N::kTrunk, CarPartKind::Trunk, CarFinish::Paint,
                           {{false, deckStart, deckEnd, flat, 1 - flat}}, kPanelLift, true);
        // Hinged at the foot of the rear window, clear of any spoiler on the rear edge.
        AddScrew(t, 0, 0.92f, 0.12f);
        AddScrew(t, 0, 0.92f, 0.88f);
        // Without this return a second part named kTrunk would be added.
        return;
    }
    // Hatches, estates, vans and pickups open at the back: the lid is the middle of the rear face.
    float end = shape_.EndU(0.5f, false);
    float low = shape_.LowerV(end * 0.5f, shape_.bumperTop() + 0.03f);
    PanelPlan& t = Add(N::kTrunk, CarPartKind::Trunk, CarFinish::Paint, {{false, 0, end, low, 1 - low}},
                       kPanelLift, true);
    AddScrew(t, 0, 0.6f, 0.06f);
    AddScrew(t, 0, 0.6f, 0.94f);
}

void CarLayout::PlanBumpersAndLights() {
    const float arch = shape_.archRadius();
    const float bottom = CarBodyShape::kBottomArc + 0.004f;
    // A bumper is one part made of two patches, the right half and its mirror, with one screw in
    // each. The b values 0.6 and 0.4 are the same height on the two sides, and endA picks the end
    // next to the wheel: low for the front bumper, high for the rear one.
    auto bumper = [&](const char* name, CarPartKind kind, float u0, float u1, float atU, float endA) {
        float top = shape_.LowerV(atU, shape_.bumperTop());
        PanelPatch right{false, u0, u1, bottom, top};
        PanelPlan& plan = Add(name, kind, CarFinish::Trim, {right, Mirror(right)}, kTrimLift, true);
        AddScrew(plan, 0, endA, 0.6f);
        AddScrew(plan, 1, endA, 0.4f);
    };
    float frontStart = shape_.LowerU(shape_.frontAxleZ() + arch + 0.04f);
    float rearEnd = shape_.LowerU(shape_.rearAxleZ() - arch - 0.04f);
    bumper(N::kFrontBumper, CarPartKind::FrontBumper, frontStart, 1, shape_.EndU(0.9f, true), 0.04f);
    bumper(N::kRearBumper, CarPartKind::RearBumper, 0, rearEnd, shape_.EndU(0.9f, false), 0.96f);

    // Lamps and grille on the two end faces, between the bumper and the lid above it.
    auto band = [&](float u0, float u1, float above, float below) {
        // The band's height is measured at its middle u only and kept as constant v, so its edges
        // follow the surface's v lines rather than a level height.
        float mid = (u0 + u1) / 2;
        float z = shape_.LowerZ(mid);
        return PanelPatch{false, u0, u1, shape_.LowerV(mid, shape_.bumperTop() + above),
                          shape_.LowerV(mid, shape_.Top(z) - below)};
    };
    PanelPatch head = band(shape_.EndU(0.88f, true), shape_.EndU(0.58f, true), 0.08f, 0.06f);
    Add(N::kHeadlightR, CarPartKind::Headlight, CarFinish::Headlight, {head}, kLampLift, false);
    Add(N::kHeadlightL, CarPartKind::Headlight, CarFinish::Headlight, {Mirror(head)}, kLampLift, false);
    // Runs to the very front at u = 1, where it meets its mirror image. Its outer edge at 0.52
    // stays clear of the headlights, which begin at 0.58.
    PanelPatch grille = band(shape_.EndU(0.52f, true), 1, 0.05f, 0.08f);
    Add(N::kGrille, CarPartKind::Grille, CarFinish::Grille, {grille, Mirror(grille)}, kLampLift - 0.003f,
        false);
    PanelPatch tail = band(shape_.EndU(0.56f, false), shape_.EndU(0.92f, false), 0.05f, 0.06f);
    Add(N::kTaillightR, CarPartKind::Taillight, CarFinish::Taillight, {tail}, kLampLift, false);
    Add(N::kTaillightL, CarPartKind::Taillight, CarFinish::Taillight, {Mirror(tail)}, kLampLift, false);
}

void CarLayout::PlanGlass() {
    const CarModel& m = shape_.model();
    const float zf = shape_.windshieldZ(), zr = shape_.rearWindowZ();
    const float roof0 = CarBodyShape::kCabinEdge + 0.012f;
    Add(N::kWindshield, CarPartKind::Glass, CarFinish::Glass,
        {{true, shape_.CabinU(zf - m.windshieldRun + 0.06f), shape_.CabinU(zf - 0.03f), roof0, 1 - roof0}},
        kGlassLift, false);
    // The inner max keeps the patch the right way round on a very short rear window: a run of 0.04
    // still gives glass from zr + 0.03 to zr + 0.05.
    Add(N::kRearWindow, CarPartKind::Glass, CarFinish::Glass,
        {{true, shape_.CabinU(zr + 0.03f), shape_.CabinU(zr + std::max(m.rearWindowRun - 0.05f, 0.05f)),
          roof0, 1 - roof0}},
        kGlassLift, false);

    const float sill = 0.03f, head = CarBodyShape::kCabinEdge - 0.025f;
    auto side = [&](const char* name, float zRear, float zFront, const char* parent) {
        // Too short a stretch gets no window at all, so a door or quarter panel may have none.
        if (zFront - zRear < 0.15f) return;
        PanelPatch right{true, shape_.CabinU(zRear), shape_.CabinU(zFront), sill, head};
        // The side is read from the last letter of the name, so a name given here must end in L
        // for the left side.
        bool left = std::string(name).back() == 'L';
        Add(name, CarPartKind::Glass, CarFinish::Glass, {left ? Mirror(right) : right}, kGlassLift, false,
            parent);
    };
    // Only the first 0.6 of the window's run counts: a run of 0.8 puts the edge 0.36 + 0.06 = 0.42
    // ahead of zr, a run of 0.3 puts it 0.24 ahead.
    float pillar = zr + std::min(m.rearWindowRun, 0.6f) * 0.6f + 0.06f;  // the rear pillar's front edge
    if (m.doors >= 4) {
        side("Window FR", splitZ_ + 0.05f, zf - 0.1f, N::kDoorFR);
        side("Window FL", splitZ_ + 0.05f, zf - 0.1f, N::kDoorFL);
        side("Window RR", std::max(pillar, rearDoorZ_ + 0.04f), splitZ_ - 0.05f, N::kDoorRR);
        side("Window RL", std::max(pillar, rearDoorZ_ + 0.04f), splitZ_ - 0.05f, N::kDoorRL);
    } else {
        side("Window FR", rearDoorZ_ + 0.08f, zf - 0.1f, N::kDoorFR);
        side("Window FL", rearDoorZ_ + 0.08f, zf - 0.1f, N::kDoorFL);
        // Quarter windows hang on the body, not a door, so they stay put when a door is moved or
        // removed.
        side("Quarter Window R", pillar, rearDoorZ_ - 0.06f, N::kBody);
        side("Quarter Window L", pillar, rearDoorZ_ - 0.06f, N::kBody);
    }
}

void CarLayout::PlanWheels() {
    const CarModel& m = shape_.model();
    // Keeps the tyre's outer face 0.02 inside the body's half width: for a width of 1.8 and a tyre
    // of 0.2, x is 0.78 and the face lies at 0.88. Using the wheel radius as y rests the tyre on
    // the ground.
    float x = m.width / 2 - m.tyreWidth / 2 - 0.02f;
    float y = m.wheelRadius;
    wheels_ = {{N::kWheelFL, {-x, y, shape_.frontAxleZ()}, true},
               {N::kWheelFR, {x, y, shape_.frontAxleZ()}, false},
               {N::kWheelRL, {-x, y, shape_.rearAxleZ()}, true},
               {N::kWheelRR, {x, y, shape_.rearAxleZ()}, false}};
}

void CarLayout::PlanFittings() {
    const CarModel& m = shape_.model();
    for (bool left : {false, true}) {
        // The housing stands clear of the body; its arm (see CarFittings::Mirror) reaches back into it.
        float z = frontDoorZ_ - 0.12f;
        float x = shape_.HalfWidth(z) + 0.13f;
        float side = left ? -1.0f : 1.0f;
        Vector3 at{side * x, shape_.Top(z) + 0.08f, z};
        // Taking the 0.13 off again brings the screw back to the body's side, where the arm is
        // fixed.
        Vector3 screw{side * (x - 0.13f), at.y + 0.002f, z};
        fittings_.push_back({left ? N::kMirrorL : N::kMirrorR,
                             CarPartKind::Mirror,
                             CarFinish::Paint,
                             at,
                             {0.2f, 0.12f, 0.09f},
                             left,
                             {{screw, -engine::kUp}}});
    }
    float rear = shape_.rearZ();
    fittings_.push_back({N::kExhaust,
                         CarPartKind::Exhaust,
                         CarFinish::Chrome,
                         {m.width * 0.28f, m.clearance + 0.07f, rear + 0.1f},
                         {0.036f, 0.036f, 0.42f},
                         false,
                         {}});

    float plateY = shape_.bumperTop() - 0.12f;
    // Behind the car is -z: the plate lies 0.006 beyond the rear bumper's lift, and its screws a
    // further 0.005 out, driven forward.
    float plateZ = rear - kTrimLift - 0.006f;
    fittings_.push_back({N::kLicensePlate,
                         CarPartKind::LicensePlate,
                         CarFinish::Plate,
                         {0, plateY, plateZ},
                         {0.52f, 0.11f, 0.008f},
                         false,
                         {{{-0.2f, plateY, plateZ - 0.005f}, engine::kForward},
                          {{0.2f, plateY, plateZ - 0.005f}, engine::kForward}}});

    // Spoilers: a lip on a trunk lid, a wing on stands, or a lip over the rear window.
    Vector3 at, size;
    if (m.spoiler == SpoilerStyle::Roof) {
        float z = shape_.rearWindowZ() + m.rearWindowRun * 0.9f;
        float u = shape_.CabinU(z);
        Vector3 edge = shape_.Cabin(u, 0.5f);
        // The lip reaches 0.06 past the roof's edge on each side.
        float span = 2 * std::abs(shape_.Cabin(u, CarBodyShape::kCabinRoof).x) + 0.12f;
        at = {0, edge.y + 0.02f, z};
        size = {span, 0.2f, 0.035f};
    } else {
        // Styles other than Roof and Wing take the lip's figures, and a spoiler is planned in
        // every case. A wing ends up 0.225 above the body, a lip 0.043.
        float z = rear + (m.spoiler == SpoilerStyle::Wing ? 0.3f : 0.16f);
        float span = 2 * shape_.HalfWidth(z) * (m.spoiler == SpoilerStyle::Wing ? 0.86f : 0.72f);
        float lift = m.spoiler == SpoilerStyle::Wing ? 0.2f : 0.018f;
        at = {0, shape_.Top(z) + 0.025f + lift, z};
        size = {span, m.spoiler == SpoilerStyle::Wing ? 0.28f : 0.13f,
                m.spoiler == SpoilerStyle::Wing ? 0.045f : 0.03f};
    }
    // A spoiler's size is span, depth, thickness, so half of size.z raises the screws to its upper
    // face. A span of 1.5 puts them at 0.48 either side of the middle.
    float half = size.x * 0.32f;
    fittings_.push_back({N::kSpoiler,
                         CarPartKind::Spoiler,
                         CarFinish::Paint,
                         at,
                         size,
                         false,
                         {{at + Vector3(-half, size.z * 0.5f, 0), -engine::kUp},
                          {at + Vector3(half, size.z * 0.5f, 0), -engine::kUp}}});
}

std::vector<PanelPatch> CarLayout::RecessedAreas() const {
    std::vector<PanelPatch> out;
    // Cabin patches are left out because their (u, v) belong to the other surface and would mark
    // the wrong place on the lower one.
    for (const PanelPlan& p : panels_)
        if (p.recessed)
            for (const PanelPatch& patch : p.patches)
                if (!patch.cabin) out.push_back(patch);
    return out;
}

}  // namespace content
