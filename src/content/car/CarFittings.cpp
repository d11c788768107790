/*
 * Builds the meshes of tyres, rims, fasteners, mirrors, exhausts, spoilers and plates from
 * surfaces given as functions of u and v between 0 and 1. Nearly all of these go through
 * AddFacing, which works out the winding, so a surface may be written with u and v in either
 * order. The shown tyre and rim share their section and face formulas with the coarser hit meshes,
 * so a change to TyreSection or RimFaceAxial moves both. Each maker fills its own MeshBuilder and
 * keeps nothing between calls.
 */
#include "content/car/CarFittings.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

// Raises the size of x to p and puts the sign back, since pow of a negative number with a
// fractional power is not a number. With p below 1, sines and cosines are pushed towards 1 or -1,
// which makes round sections boxier: -0.25 with p = 0.5 gives -0.5.
float SignedPow(float x, float p) {
    return std::copysign(std::pow(std::abs(x), p), x);
}

// Levels off at both ends, so blends leave no crease. e0 and e1 must differ, as their difference
// is the divisor.
float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

using Outward = std::function<Vector3(const Vector3&)>;

// A fixed outward direction, for faces that look one way as a whole.
Outward Along(Vector3 d) {
    return [d](const Vector3&) { return d; };
}
Vector3 FromOrigin(const Vector3& p) {
    return p;
}
// Dropping x leaves the direction straight away from the axle.
Vector3 FromXAxis(const Vector3& p) {
    return {0, p.y, p.z};
}
Vector3 FromZAxis(const Vector3& p) {
    return {p.x, p.y, 0};
}

// Adds the surface with its front facing outward(p) at the middle point p of the patch.
void AddFacing(MeshBuilder& b, const MeshBuilder::Surface& s, int cols, int rows, const Outward& outward,
               const MeshBuilder::Shade& shade = {}) {
    // Only the middle point decides the winding of the whole patch, so the surface must not be
    // degenerate there and outward must be right there; elsewhere it is not asked. For a box's
    // top, su is +x and sv is +z, so cross(sv, su) is +y, agrees with up and needs no flip.
    const float h = 1e-3f;
    Vector3 su = s(0.5f + h, 0.5f) - s(0.5f - h, 0.5f);
    Vector3 sv = s(0.5f, 0.5f + h) - s(0.5f, 0.5f - h);
    bool flip = glm::dot(glm::cross(sv, su), outward(s(0.5f, 0.5f))) < 0;
    b.AddSurface(s, cols, rows, flip, shade);
}

// A point at angle 2 pi u around the x axis.
Vector3 AroundX(float u, float radius, float axial) {
    float a = 2 * kPi * u;
    return {axial, radius * std::cos(a), radius * std::sin(a)};
}

Vector3 AroundZ(float u, float radius, float z) {
    float a = 2 * kPi * u;
    return {radius * std::cos(a), radius * std::sin(a), z};
}

// lo must not exceed hi on any axis: each face's outward direction is tied to the corner it uses,
// so swapped corners would turn faces inward.
void AddBox(MeshBuilder& b, const Vector3& lo, const Vector3& hi) {
    auto face = [&](auto f, Vector3 outward) { AddFacing(b, f, 1, 1, Along(outward)); };
    face([&](float u, float v) { return Vector3(lo.x + (hi.x - lo.x) * u, hi.y, lo.z + (hi.z - lo.z) * v); },
         engine::kUp);
    face([&](float u, float v) { return Vector3(lo.x + (hi.x - lo.x) * u, lo.y, lo.z + (hi.z - lo.z) * v); },
         -engine::kUp);
    face([&](float u, float v) { return Vector3(hi.x, lo.y + (hi.y - lo.y) * v, lo.z + (hi.z - lo.z) * u); },
         engine::kRight);
    face([&](float u, float v) { return Vector3(lo.x, lo.y + (hi.y - lo.y) * v, lo.z + (hi.z - lo.z) * u); },
         -engine::kRight);
    face([&](float u, float v) { return Vector3(lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v, hi.z); },
         engine::kForward);
    face([&](float u, float v) { return Vector3(lo.x + (hi.x - lo.x) * u, lo.y + (hi.y - lo.y) * v, lo.z); },
         -engine::kForward);
}

// A closed tube along z between z0 and z1 with caps; `sides` 6 makes a hexagon.
void AddPrism(MeshBuilder& b, float radius, float z0, float z1, int sides) {
    // The columns are the sides, so radius reaches to the corners: a hexagon of radius 0.012
    // measures about 0.0208 across its flats.
    AddFacing(
        b, [&](float u, float v) { return AroundZ(u, radius, z0 + (z1 - z0) * v); }, sides, 1, FromZAxis);
    b.AddDisc({0, 0, z0}, -engine::kForward, radius, sides);
    b.AddDisc({0, 0, z1}, engine::kForward, radius, sides);
}

}  // namespace

namespace {
// The tyre's cross-section at 0 <= v <= 1 round it: (axial, radial).
Vector2 TyreSection(float radius, float rimRadius, float width, float v) {
    float rc = (radius + rimRadius) / 2, hr = (radius - rimRadius) / 2, hw = width / 2;
    // The quarter turn back puts v = 0 at the rim radius and v = 0.5 on the tread. AddFacing tests
    // the middle, and on the tread "away from the axle" really is outward; at the rim side it
    // would be inward.
    float beta = 2 * kPi * v - kPi / 2;
    return Vector2(hw * SignedPow(std::cos(beta), 0.6f), rc + hr * SignedPow(std::sin(beta), 0.75f));
}

float RimFace(float width) {
    return width / 2 - 0.025f;
}

// The rim's dished face at share r of its radius, without the windows between the spokes.
float RimFaceAxial(float face, float r, float rimRadius) {
    // The face falls back by 0.022 from centre to edge. The hub's bulge adds 0.012 at the centre
    // and fades to nothing at r = 0.18, and the lip's term starts from zero at r = 1, so the face
    // has no steps.
    float a = face - 0.022f * r * r;
    if (r < 0.18f) a += 0.012f * (1 - (r / 0.18f) * (r / 0.18f));
    if (r > 1) a -= 0.6f * (r - 1) * rimRadius;
    return a;
}
}  // namespace

std::shared_ptr<Mesh> CarFittings::Tyre(float radius, float rimRadius, float width) {
    MeshBuilder b;
    b.SetColor({1, 1, 1, 1});
    auto section = [=](float v) { return TyreSection(radius, rimRadius, width, v); };
    AddFacing(
        b,
        [=](float u, float v) {
            Vector2 s = section(v);
            return AroundX(u, s.y, s.x);
        },
        64, 28, FromXAxis,
        [=](float u, float v) {
            // Tread grooves darker than the sidewalls.
            Vector2 s = section(v);
            // Only points within 0.015 of the full radius count as tread, which keeps grooves off
            // the sidewalls.
            bool tread = s.y > radius - 0.015f;
            float groove = tread && std::sin(u * 2 * kPi * 48) > 0.6f ? 0.7f : 1.0f;
            return Color(groove, groove, groove, 1);
        });
    return b.Build("Tyre");
}

std::shared_ptr<Mesh> CarFittings::TyreHits(float radius, float rimRadius, float width) {
    MeshBuilder b;
    // The same surface as the shown tyre on 192 grid cells instead of 1792.
    AddFacing(
        b,
        [=](float u, float v) {
            Vector2 s = TyreSection(radius, rimRadius, width, v);
            return AroundX(u, s.y, s.x);
        },
        24, 8, FromXAxis);
    return b.Build("Tyre hits");
}

std::shared_ptr<Mesh> CarFittings::RimHits(float rimRadius, float width) {
    const float face = RimFace(width);
    MeshBuilder b;
    // Leaves out the window depth, so the openings between spokes count as solid face.
    AddFacing(
        b,
        [=](float u, float v) {
            return AroundX(u, 1.06f * v * rimRadius, RimFaceAxial(face, 1.06f * v, rimRadius));
        },
        16, 5, Along(engine::kRight));
    return b.Build("Rim hits");
}

std::shared_ptr<Mesh> CarFittings::Rim(float rimRadius, float width, int spokes) {
    const float face = RimFace(width);
    const int k = std::max(spokes, 3);
    auto depth = [=](float u, float r) {
        // s peaks at each spoke's middle. With k = 5, u = 0 is on a spoke and depth is 0; at u =
        // 0.1, s is 0, and at r = 0.5 the window is fully open, so depth is 0.055 and the shade
        // below drops to 0.45.
        float s = 0.5f + 0.5f * std::cos(2 * kPi * u * float(k));
        float spoke = Smoothstep(0.6f, 0.8f, s);
        // Windows stay between r = 0.3 and 0.9, leaving the hub, where the nuts sit, and the outer
        // ring whole.
        float window = Smoothstep(0.3f, 0.38f, r) * (1 - Smoothstep(0.84f, 0.9f, r));
        return 0.055f * (1 - spoke) * window;
    };
    auto point = [=](float u, float v) {
        float r = 1.06f * v;  // share of the rim radius; the last bit curls into the tyre
        return AroundX(u, r * rimRadius, RimFaceAxial(face, r, rimRadius) - depth(u, r));
    };
    MeshBuilder b;
    // The integer division rounds up to whole sixes, so each spoke gets at least 4 columns: 24 for
    // up to 6 spokes, 48 for 7 to 12.
    AddFacing(b, point, 24 * ((k + 5) / 6), 22, Along(engine::kRight), [=](float u, float v) {
        float shade = 1 - 10 * depth(u, 1.06f * v);
        return Color(shade, shade, shade, 1);
    });
    return b.Build("Rim");
}

Vector3 CarFittings::NutPosition(float rimRadius, float width, int index, int count) {
    // At r = 0.27 neither the hub bulge nor the windows apply, so the axial line below is
    // RimFaceAxial's plain dish term. Change them together, or nuts float or sink.
    float r = 0.27f;
    float a = width / 2 - 0.025f - 0.022f * r * r;
    // The half step starts the ring off u = 0: with five nuts the first is at u = 0.1, or 36
    // degrees. A count of zero is taken as one to keep the division valid.
    return AroundX((float(index) + 0.5f) / float(std::max(count, 1)), r * rimRadius, a);
}

std::shared_ptr<Mesh> CarFittings::Nut() {
    MeshBuilder b;
    // The nut's seat is at z = 0 and its body stands out towards -z, against the driving
    // direction.
    AddPrism(b, 0.012f, -0.016f, 0, 6);
    b.SetColor({0.7f, 0.7f, 0.7f, 1});
    AddPrism(b, 0.005f, -0.021f, -0.016f, 8);  // the stud's end
    return b.Build("Nut");
}

std::shared_ptr<Mesh> CarFittings::Screw() {
    MeshBuilder b;
    // The head lies outside at negative z and the shank runs inward from z = 0, so a screw's
    // position is a point on the surface it holds.
    AddPrism(b, 0.008f, -0.004f, 0, 12);
    AddPrism(b, 0.0032f, 0, 0.025f, 8);
    return b.Build("Screw");
}

std::shared_ptr<Mesh> CarFittings::Mirror(const Vector3& size, bool left) {
    const float side = left ? -1.0f : 1.0f;
    Vector3 r = size * 0.5f;
    MeshBuilder b;
    AddFacing(
        b,
        [=](float u, float v) {
            // A rounded box: a sphere's angles, with each sine and cosine raised to 0.45 to
            // flatten the sides.
            float theta = kPi * (v - 0.5f), phi = 2 * kPi * u;
            float c = SignedPow(std::cos(theta), 0.45f), s = SignedPow(std::sin(theta), 0.45f);
            return Vector3(r.x * c * SignedPow(std::cos(phi), 0.45f), r.y * s,
                           r.z * c * SignedPow(std::sin(phi), 0.45f));
        },
        24, 14, FromOrigin,
        [](float u, float v) {
            // The glass looks backwards, the -z side of the housing.
            float phi = 2 * kPi * u;
            bool glass = std::sin(phi) < -0.8f && std::abs(v - 0.5f) < 0.38f;
            return glass ? Color(0.18f, 0.21f, 0.25f, 1) : Color(1);
        });
    float inner = -side * r.x;
    // The arm drops from the housing's inner end into the top of the door.
    float reach = inner - side * 0.06f;
    // min and max keep AddBox's corners in order, since the arm runs towards +x on a left mirror
    // and towards -x on a right one.
    AddBox(b, Vector3(std::min(inner, reach), -0.1f, -0.025f),
           Vector3(std::max(inner, reach) + 0.0f, 0.0f, 0.025f));
    return b.Build("Mirror");
}

std::shared_ptr<Mesh> CarFittings::Exhaust(float radius, float length) {
    const float z0 = -length * 0.55f, z1 = length * 0.45f;
    MeshBuilder b;
    AddFacing(
        b, [=](float u, float v) { return AroundZ(u, radius, z0 + (z1 - z0) * v); }, 20, 4, FromZAxis);
    // The pipe's end shows a ring from 0.72 of the radius outwards as its wall.
    AddFacing(
        b, [=](float u, float v) { return AroundZ(u, radius * (0.72f + 0.28f * v), z0); }, 20, 1,
        Along(-engine::kForward));
    b.SetColor({0.05f, 0.05f, 0.05f, 1});
    // The dark disc sits 0.02 inside and is a little wider than the 0.72 opening, so no gap shows
    // round it.
    b.AddDisc({0, 0, z0 + 0.02f}, -engine::kForward, radius * 0.74f, 20);
    return b.Build("Exhaust");
}

std::shared_ptr<Mesh> CarFittings::Spoiler(SpoilerStyle style, const Vector3& size, float standHeight) {
    const float span = size.x, chord = size.y, thick = size.z;
    // The slope pivots on the leading edge and moves the trailing edge by -tilt times the chord:
    // Roof lowers it by 0.14 of the chord, Wing raises it by 0.08.
    const float tilt = style == SpoilerStyle::Roof ? 0.14f : (style == SpoilerStyle::Wing ? -0.08f : -0.1f);
    // A symmetric wing section, leading edge forward (+z); the tilt drops the trailing edge.
    auto profile = [=](float v) {
        bool upper = v < 0.5f;
        float t = upper ? 1 - 2 * v : 2 * v - 1;
        // Cosine spacing crowds the rows at the leading and trailing edges.
        float c = (1 - std::cos(kPi * t)) / 2;
        // The five factors add up to zero at c = 1, so the halves meet in a sharp trailing edge.
        // Near c = 0.3 the bracket is about 0.1, so half is thick / 2 and the section is as thick
        // as asked.
        float half = 5 * thick *
                     (0.2969f * std::sqrt(c) - 0.126f * c - 0.3516f * c * c + 0.2843f * c * c * c -
                      0.1036f * c * c * c * c);
        float z = chord / 2 - c * chord, y = upper ? half : -half;
        return Vector2(z, y + tilt * (z - chord / 2));
    };
    MeshBuilder b;
    AddFacing(
        b,
        [=](float u, float v) {
            Vector2 p = profile(v);
            return Vector3(-span / 2 + span * u, p.y, p.x);
        },
        std::max(8, int(span / 0.06f)), 20, FromOrigin);
    for (float end : {-1.0f, 1.0f}) {
        AddFacing(
            b,
            [=](float u, float v) {
                // Scaling the section by u fills the end as a fan from the origin.
                Vector2 p = profile(v) * u;
                return Vector3(end * span / 2, p.y, p.x);
            },
            3, 20, Along(Vector3(end, 0, 0)));
    }
    if (style == SpoilerStyle::Wing)
        for (float x : {-0.32f * span, 0.32f * span})
            AddBox(b, Vector3(x - 0.015f, -standHeight - 0.02f, -chord * 0.25f),
                   Vector3(x + 0.015f, -thick * 0.3f, chord * 0.15f));
    return b.Build("Spoiler");
}

std::shared_ptr<Mesh> CarFittings::Plate(const Vector3& size) {
    MeshBuilder b;
    AddBox(b, -size * 0.5f, size * 0.5f);
    return b.Build("License Plate");
}

}  // namespace content
