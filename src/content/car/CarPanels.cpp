#include "content/car/CarPanels.h"

#include <algorithm>
#include <cmath>

#include "content/car/BakeWorkers.h"
#include "content/car/CarBodyShape.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr float kShellCell = 0.07f;
constexpr float kPanelCell = 0.045f;
constexpr float kRecessDepth = 0.035f;
constexpr float kRecessEdge = 0.05f;  // metres over which the shell sinks inside a panel's outline

float Smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct SkinPoint {
    Vector3 position, normal;
};

SkinPoint Skin(const CarBodyShape& shape, bool cabin, float u, float v) {
    if (cabin) return {shape.Cabin(u, v), shape.CabinNormal(u, v)};
    return {shape.Lower(u, v), shape.LowerNormal(u, v)};
}

// The longest of the patch's edge and middle lines each way, to size its grid.
engine::Vector2 PatchSize(const CarBodyShape& shape, const PanelPatch& p) {
    const int steps = 24;
    auto at = [&](float a, float b) {
        return Skin(shape, p.cabin, p.u0 + (p.u1 - p.u0) * a, p.v0 + (p.v1 - p.v0) * b).position;
    };
    auto line = [&](bool alongU, float fixed) {
        float length = 0;
        for (int i = 1; i <= steps; ++i) {
            float t0 = float(i - 1) / steps, t1 = float(i) / steps;
            length += alongU ? glm::length(at(t1, fixed) - at(t0, fixed))
                             : glm::length(at(fixed, t1) - at(fixed, t0));
        }
        return length;
    };
    engine::Vector2 size{0};
    for (float f : {0.0f, 0.5f, 1.0f}) {
        size.x = std::max(size.x, line(true, f));
        size.y = std::max(size.y, line(false, f));
    }
    return size;
}

int Cells(float length, float cell) {
    return std::clamp(int(std::ceil(length / cell)), 2, 140);
}

// The shell sinks under removable panels: their dents cannot poke through it, and a panel taken off
// leaves a darker, recessed bay.
float Recess(const std::vector<PanelPatch>& areas, float u, float v, float du, float dv) {
    float r = 0;
    for (const PanelPatch& a : areas) {
        float inU = Smoothstep(a.u0, a.u0 + du, u) * (1 - Smoothstep(a.u1 - du, a.u1, u));
        float inV = Smoothstep(a.v0, a.v0 + dv, v) * (1 - Smoothstep(a.v1 - dv, a.v1, v));
        r = std::max(r, inU * inV);
    }
    return r;
}

Color Shade(const Vector3& normal, float recess) {
    // Undersides and bays get less light; a cheap stand-in for occlusion the renderer lacks.
    float k = 1 - 0.45f * std::max(0.0f, -normal.y) - 0.55f * recess;
    return {k, k, k, 1};
}

void AddPatch(MeshBuilder& b, const CarBodyShape& shape, const PanelPatch& p, float offset,
              const std::vector<Dent>& dents, const std::vector<PanelPatch>* recessed, float cell) {
    engine::Vector2 size = PatchSize(shape, p);
    float du = kRecessEdge / std::max(size.x / std::max(p.u1 - p.u0, 1e-4f), 1e-3f);
    float dv = kRecessEdge / std::max(size.y / std::max(p.v1 - p.v0, 1e-4f), 1e-3f);
    auto uv = [&](float a, float c) {
        return engine::Vector2(p.u0 + (p.u1 - p.u0) * a, p.v0 + (p.v1 - p.v0) * c);
    };
    auto sink = [&](float u, float v) { return recessed ? Recess(*recessed, u, v, du, dv) : 0.0f; };
    auto surface = [&](float a, float c) {
        engine::Vector2 at = uv(a, c);
        SkinPoint s = Skin(shape, p.cabin, at.x, at.y);
        float lift = offset - CarPanels::DentDepth(dents, s.position) - kRecessDepth * sink(at.x, at.y);
        return s.position + s.normal * lift;
    };
    auto shade = [&](float a, float c) {
        engine::Vector2 at = uv(a, c);
        return Shade(Skin(shape, p.cabin, at.x, at.y).normal, sink(at.x, at.y));
    };
    // Rows side by side: the shell alone was most of a car's build time.
    b.AddSurface(surface, Cells(size.x, cell), Cells(size.y, cell), false, shade, BakeWorkers::ForEach);
}

}  // namespace

float CarPanels::DentDepth(const std::vector<Dent>& dents, const Vector3& p) {
    float depth = 0;
    for (const Dent& d : dents) {
        float r2 = glm::dot(p - d.center, p - d.center) / (d.radius * d.radius);
        if (r2 < 4) depth += d.depth * std::exp(-2.5f * r2);
    }
    return depth;
}

std::shared_ptr<Mesh> CarPanels::Shell(const CarBodyShape& shape, const std::vector<PanelPatch>& recessed,
                                       const std::vector<Dent>& dents) {
    MeshBuilder b;
    AddPatch(b, shape, {false, 0, 1, 0, 1}, 0, dents, &recessed, kShellCell);
    AddPatch(b, shape, {true, 0, 1, 0, 1}, 0, dents, nullptr, kShellCell);
    std::shared_ptr<Mesh> shell = b.Build("Body");
    // Its open edges, at the ends and where the cabin stands on the lower body, lie inside it;
    // the panels lie on it and the bays under them are sunk, not cut through.
    shell->backFacesHidden = true;
    return shell;
}

std::shared_ptr<Mesh> CarPanels::Panel(const CarBodyShape& shape, const PanelPlan& plan,
                                       const std::vector<Dent>& dents) {
    MeshBuilder b;
    for (const PanelPatch& p : plan.patches) AddPatch(b, shape, p, plan.offset, dents, nullptr, kPanelCell);
    return b.Build(plan.name);
}

}  // namespace content
