#include "content/car/CarBodyShape.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Vector2;
using Table = std::vector<float>;
using engine::Vector3;

constexpr float kPi = 3.14159265358979f;
constexpr int kTableSteps = 2048;

float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A minimum with a rounded corner of width k.
float SoftMin(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// The cross-section's dimensions at one station, with corner radii that fit inside it.
// Heights follow the corner radii as they fit the section's height (bottomArcHeight, topArcHeight),
// widths the radii as they also fit its width: near the middle of a rounded end the corners narrow
// to nothing, while a given v stays at the same height, so lamps and grilles keep level edges.
struct Profile {
    float halfWidth, top, bottom, bottomRadius, topRadius, lean;
    float bottomArcHeight, topArcHeight;
};

Profile ProfileAt(const CarBodyShape& shape, float z, float halfWidth) {
    Profile p{halfWidth, shape.Top(z), shape.Bottom(z), 0.08f, shape.model().shoulderRadius, 0.03f, 0, 0};
    p.lean = std::min(p.lean, p.halfWidth * 0.1f);
    float height = std::max(p.top - p.bottom, 0.0f);
    float fit = 0.9f * height / std::max(p.bottomRadius + p.topRadius, 1e-6f);
    if (fit < 1) {
        p.bottomRadius *= fit;
        p.topRadius *= fit;
    }
    p.bottomArcHeight = p.bottomRadius;
    p.topArcHeight = p.topRadius;
    p.bottomRadius = std::min(p.bottomRadius, p.halfWidth);
    p.topRadius = std::min(p.topRadius, std::max(p.halfWidth - p.lean, 0.0f));
    return p;
}

Profile ProfileAt(const CarBodyShape& shape, float z) {
    return ProfileAt(shape, z, shape.HalfWidth(z));
}

Vector3 FiniteDifferenceNormal(const auto& surface, float u, float v) {
    const float h = 1e-3f;
    // The ends close to a line, where the surface has no direction: take the normal just inside.
    u = std::clamp(u, 2 * h, 1 - 2 * h);
    Vector3 su = surface(std::min(u + h, 1.0f), v) - surface(std::max(u - h, 0.0f), v);
    Vector3 sv = surface(u, std::min(v + h, 1.0f)) - surface(u, std::max(v - h, 0.0f));
    Vector3 n = glm::cross(sv, su);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : Vector3(0, 1, 0);
}

// Given a curve sampled at increasing z, its points at even steps of its arc length.
struct EvenCurve {
    Table z, y;
};

EvenCurve EvenArcLength(const std::vector<Vector2>& curve) {
    std::vector<float> s(curve.size(), 0);
    for (size_t i = 1; i < curve.size(); ++i) s[i] = s[i - 1] + glm::length(curve[i] - curve[i - 1]);
    EvenCurve out{Table(kTableSteps + 1), Table(kTableSteps + 1)};
    size_t j = 0;
    for (int i = 0; i <= kTableSteps; ++i) {
        float target = s.back() * float(i) / kTableSteps;
        while (j + 2 < s.size() && s[j + 1] < target) ++j;
        float span = s[j + 1] - s[j];
        float f = span > 0 ? std::clamp((target - s[j]) / span, 0.0f, 1.0f) : 0;
        out.z[i] = curve[j].x + (curve[j + 1].x - curve[j].x) * f;
        out.y[i] = curve[j].y + (curve[j + 1].y - curve[j].y) * f;
    }
    out.z.front() = curve.front().x;
    out.z.back() = curve.back().x;
    out.y.front() = curve.front().y;
    out.y.back() = curve.back().y;
    return out;
}

float Lookup(const Table& zAtU, float u) {
    float f = std::clamp(u, 0.0f, 1.0f) * kTableSteps;
    int i = std::min(int(f), kTableSteps - 1);
    return zAtU[i] + (zAtU[i + 1] - zAtU[i]) * (f - float(i));
}

float Inverse(const Table& zAtU, float z) {
    auto it = std::lower_bound(zAtU.begin(), zAtU.end(), z);
    if (it == zAtU.begin()) return 0;
    if (it == zAtU.end()) return 1;
    size_t i = size_t(it - zAtU.begin());
    float span = zAtU[i] - zAtU[i - 1];
    float f = span > 0 ? (z - zAtU[i - 1]) / span : 0;
    return (float(i - 1) + f) / kTableSteps;
}

// u between table steps i and i + 1 where the table passes through `value`.
float Between(const Table& table, int i, float value) {
    float span = table[i + 1] - table[i];
    float f = span != 0 ? std::clamp((value - table[i]) / span, 0.0f, 1.0f) : 0;
    return (float(i) + f) / kTableSteps;
}

}  // namespace

CarBodyShape::CarBodyShape(const CarModel& model) : model_(model) {
    // The plan outline is a superellipse; walk it by its angle, which crowds the rounded ends.
    const float p = std::max(model_.planRoundness, 2.0f);
    const float w0 = model_.width / 2, half = model_.length / 2;
    // Reserved: the plans of every model are worked out side by side at start-up, and each regrowth
    // waited on the heap the other threads were allocating from.
    std::vector<Vector2> plan;
    plan.reserve(kTableSteps + 1);
    for (int i = 0; i <= kTableSteps; ++i) {
        float theta = -kPi / 2 + kPi * float(i) / kTableSteps;
        float st = std::sin(theta),
              ct = i == 0 || i == kTableSteps ? 0 : std::cos(theta);  // closed at the ends
        plan.push_back(
            {half * std::copysign(std::pow(std::abs(st), 2 / p), st), w0 * std::pow(std::abs(ct), 2 / p)});
    }
    // The width comes along from the walk: near the ends z alone, in single precision, cannot tell
    // the last fifth of the half width from the middle of the nose.
    EvenCurve even = EvenArcLength(plan);
    zAtU_ = std::move(even.z);
    widthAtU_ = std::move(even.y);
    std::vector<Vector2> roof;
    roof.reserve(kTableSteps + 1);
    for (int i = 0; i <= kTableSteps; ++i) {
        float z = rearWindowZ() + (windshieldZ() - rearWindowZ()) * float(i) / kTableSteps;
        roof.push_back({z, CabinHeight(z)});
    }
    cabinZAtU_ = EvenArcLength(roof).z;
}

float CarBodyShape::HalfWidth(float z) const {
    float t = std::min(std::abs(z) / (model_.length / 2), 1.0f);
    float p = std::max(model_.planRoundness, 2.0f);
    return model_.width / 2 * std::pow(std::max(1 - std::pow(t, p), 0.0f), 1 / p);
}

float CarBodyShape::Top(float z) const {
    const float belt = model_.beltHeight;
    float top = belt;
    if (z > windshieldZ()) {
        float f = (z - windshieldZ()) / (frontZ() - windshieldZ());
        top -= model_.noseDrop * std::pow(f, 1.6f);
    } else if (z < rearWindowZ()) {
        float f = (rearWindowZ() - z) / std::max(rearWindowZ() - rearZ(), 1e-3f);
        top -= 0.04f * f * f;
    }
    // Round the upper edge of both ends as seen from the side.
    const float front = 0.16f, rear = 0.14f;
    if (z > frontZ() - front) {
        float t = (z - (frontZ() - front)) / front;
        top -= 0.1f * (1 - std::sqrt(std::max(1 - t * t, 0.0f)));
    }
    if (z < rearZ() + rear) {
        float t = ((rearZ() + rear) - z) / rear;
        top -= 0.08f * (1 - std::sqrt(std::max(1 - t * t, 0.0f)));
    }
    return top;
}

float CarBodyShape::Bottom(float z) const {
    float bottom = model_.clearance;
    const float lift = 0.5f;
    float fromEnd = std::min(frontZ() - z, z - rearZ());
    if (fromEnd < lift) {
        float t = 1 - fromEnd / lift;
        bottom += 0.13f * t * t;
    }
    for (float axle : {frontAxleZ(), rearAxleZ()}) {
        float d = std::abs(z - axle);
        if (d < archRadius())
            bottom =
                std::max(bottom, model_.wheelRadius + std::sqrt(archRadius() * archRadius() - d * d) - 0.02f);
    }
    return std::min(bottom, Top(z) - 0.1f);
}

float CarBodyShape::CabinHeight(float z) const {
    float full = model_.roofHeight - model_.beltHeight;
    float front = (windshieldZ() - z) / std::max(model_.windshieldRun, 0.05f);
    float rear = (z - rearWindowZ()) / std::max(model_.rearWindowRun, 0.05f);
    float f = SoftMin(SoftMin(front, rear, 0.2f), 1.0f, 0.25f);
    return full * std::clamp(f, 0.0f, 1.0f);
}

Vector2 CarBodyShape::Section(float z, float halfWidth, float v) const {
    bool left = v > 0.5f;
    if (left) v = 1 - v;
    Profile p = ProfileAt(*this, z, halfWidth);
    float x, y;
    auto share = [&](float from, float to) { return std::clamp((v - from) / (to - from), 0.0f, 1.0f); };
    float innerTop = std::max(p.halfWidth - p.lean - p.topRadius, 0.0f);
    if (v < kBottomArc) {
        x = share(0, kBottomArc) * (p.halfWidth - p.bottomRadius);
        y = p.bottom;
    } else if (v < kSide) {
        float a = -kPi / 2 + share(kBottomArc, kSide) * kPi / 2;
        x = p.halfWidth - p.bottomRadius + p.bottomRadius * std::cos(a);
        y = p.bottom + p.bottomArcHeight + p.bottomArcHeight * std::sin(a);
    } else if (v < kTopArc) {
        float t = share(kSide, kTopArc);
        x = p.halfWidth - p.lean * t;
        y = p.bottom + p.bottomArcHeight + t * ((p.top - p.topArcHeight) - (p.bottom + p.bottomArcHeight));
    } else if (v < kTopFlat) {
        float a = share(kTopArc, kTopFlat) * kPi / 2;
        x = innerTop + p.topRadius * std::cos(a);
        y = p.top - p.topArcHeight + p.topArcHeight * std::sin(a);
    } else {
        float t = share(kTopFlat, 0.5f);
        x = (1 - t) * innerTop;
        y = p.top + 0.025f * (1 - (1 - t) * (1 - t));
        if (model_.bedDepth > 0) {
            // A pickup's load bed: the deck behind the cab sinks between two side walls.
            float bed = Smoothstep(rearZ() + 0.06f, rearZ() + 0.14f, z) *
                        (1 - Smoothstep(rearWindowZ() - 0.1f, rearWindowZ() - 0.04f, z));
            y -= model_.bedDepth * bed * Smoothstep(0.0f, 0.3f, t);
        }
    }
    return {left ? -x : x, y};
}

Vector2 CarBodyShape::CabinSection(float z, float v) const {
    bool left = v > 0.5f;
    if (left) v = 1 - v;
    float full = std::max(model_.roofHeight - model_.beltHeight, 1e-3f);
    float h = CabinHeight(z);
    Profile p = ProfileAt(*this, z);
    float base = p.top - 0.012f;  // sits a little into the lower body
    float sill = std::max(p.halfWidth - p.lean - p.topRadius - 0.03f, 0.0f);
    float roof = std::max(sill - model_.tumblehome * h / full, 0.0f);
    float edge = std::min({0.1f, 0.4f * h, roof});
    auto share = [&](float from, float to) { return std::clamp((v - from) / (to - from), 0.0f, 1.0f); };
    float x, y;
    if (v < kCabinEdge) {
        float t = share(0, kCabinEdge);
        x = sill + (roof - sill) * t;
        y = base + t * (h - edge);
    } else if (v < kCabinRoof) {
        float a = share(kCabinEdge, kCabinRoof) * kPi / 2;
        x = roof - edge + edge * std::cos(a);
        y = base + h - edge + edge * std::sin(a);
    } else {
        float t = share(kCabinRoof, 0.5f);
        x = (1 - t) * (roof - edge);
        y = base + h + 0.03f * (h / full) * (1 - (1 - t) * (1 - t));
    }
    return {left ? -x : x, y};
}

Vector3 CarBodyShape::Lower(float u, float v) const {
    float z = LowerZ(u);
    Vector2 s = Section(z, LowerHalfWidth(u), v);
    return {s.x, s.y, z};
}

Vector3 CarBodyShape::Cabin(float u, float v) const {
    float z = CabinZ(u);
    Vector2 s = CabinSection(z, v);
    return {s.x, s.y, z};
}

Vector3 CarBodyShape::LowerNormal(float u, float v) const {
    return FiniteDifferenceNormal([this](float a, float b) { return Lower(a, b); }, u, v);
}

Vector3 CarBodyShape::CabinNormal(float u, float v) const {
    return FiniteDifferenceNormal([this](float a, float b) { return Cabin(a, b); }, u, v);
}

float CarBodyShape::LowerZ(float u) const {
    return Lookup(zAtU_, u);
}
float CarBodyShape::LowerHalfWidth(float u) const {
    return Lookup(widthAtU_, u);
}
float CarBodyShape::LowerU(float z) const {
    return Inverse(zAtU_, z);
}
float CarBodyShape::CabinZ(float u) const {
    return Lookup(cabinZAtU_, u);
}
float CarBodyShape::CabinU(float z) const {
    return Inverse(cabinZAtU_, z);
}

float CarBodyShape::LowerV(float u, float height) const {
    Profile p = ProfileAt(*this, LowerZ(u), LowerHalfWidth(u));
    float y = std::clamp(height, p.bottom, p.top);
    const float rb = p.bottomArcHeight, rt = p.topArcHeight;
    if (y < p.bottom + rb && rb > 0) {
        float a = std::asin(std::clamp((y - p.bottom - rb) / rb, -1.0f, 0.0f));
        return kBottomArc + (a + kPi / 2) / (kPi / 2) * (kSide - kBottomArc);
    }
    if (y > p.top - rt && rt > 0) {
        float a = std::asin(std::clamp((y - (p.top - rt)) / rt, 0.0f, 1.0f));
        return kTopArc + a / (kPi / 2) * (kTopFlat - kTopArc);
    }
    float wall = (p.top - rt) - (p.bottom + rb);
    float t = wall > 0 ? (y - p.bottom - rb) / wall : 0;
    return kSide + t * (kTopArc - kSide);
}

float CarBodyShape::EndU(float widthShare, bool front) const {
    // Searched in the width table: z is too coarse near the ends to find it from.
    float width = std::clamp(widthShare, 0.0f, 1.0f) * model_.width / 2;
    const int middle = kTableSteps / 2;
    if (front) {
        for (int i = middle; i < kTableSteps; ++i)
            if (widthAtU_[i + 1] <= width) return Between(widthAtU_, i, width);
        return 1;
    }
    for (int i = middle; i > 0; --i)
        if (widthAtU_[i - 1] <= width) return Between(widthAtU_, i - 1, width);
    return 0;
}

}  // namespace content
