/*
 * Describes the primitives as formulas over the unit square, which MeshBuilder samples into
 * vertices, normals and charts. Each formula is oriented so that cross(dS/dv, dS/du) points to the
 * front, so none of them needs the flip argument. CreateObject gets its mesh from Create and adds
 * a filter, a renderer and a collider chosen by type. The objects share one default material, but
 * each gets a newly built mesh.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// A point at angle 2 pi u around the y axis and distance rho from it; u grows so that the
// surface's front faces outward.
Vector3 AroundY(float u, float rho, float y) {
    // u = 0 lies on +z and u = 0.25 on -x. The minus sign on x sets this direction of turn;
    // without it, surfaces with y growing along v would face inward.
    float phi = 2 * kPi * u;
    return {-rho * std::sin(phi), y, rho * std::cos(phi)};
}

const char* Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return "Cube";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Quad:
            return "Quad";
    }
    return "Primitive";
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    MeshBuilder b;
    // Six separate patches give 24 vertices instead of 8, since each face needs its own flat
    // normals and its own chart at the shared corners.
    b.AddSurface([](float u, float v) { return Vector3(u - 0.5f, 0.5f, v - 0.5f); }, 1, 1);
    b.AddSurface([](float u, float v) { return Vector3(u - 0.5f, -0.5f, 0.5f - v); }, 1, 1);
    b.AddSurface([](float u, float v) { return Vector3(0.5f, v - 0.5f, u - 0.5f); }, 1, 1);
    b.AddSurface([](float u, float v) { return Vector3(-0.5f, v - 0.5f, 0.5f - u); }, 1, 1);
    b.AddSurface([](float u, float v) { return Vector3(0.5f - u, v - 0.5f, 0.5f); }, 1, 1);
    b.AddSurface([](float u, float v) { return Vector3(u - 0.5f, v - 0.5f, -0.5f); }, 1, 1);
    return b.Build("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(int longitude, int latitude) {
    MeshBuilder b;
    // The minimum of 2 rows matters: with a single one, both rings of vertices would sit at the
    // poles and enclose nothing.
    b.AddSurface(
        [](float u, float v) {
            // Latitude from -pi/2 to pi/2: v = 0 is the bottom pole, v = 0.5 the equator with
            // radius 0.5.
            float theta = kPi * (v - 0.5f);
            return AroundY(u, 0.5f * std::cos(theta), 0.5f * std::sin(theta));
        },
        std::max(longitude, 3), std::max(latitude, 2));
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Primitives::Cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    // One row is enough because the side is straight along y. The discs add rim vertices of their
    // own, so the normals break sharply at the edge instead of blending.
    b.AddSurface([](float u, float v) { return AroundY(u, 0.5f, 2 * v - 1); }, segments, 1);
    b.AddDisc({0, 1, 0}, kUp, 0.5f, segments);
    b.AddDisc({0, -1, 0}, -kUp, 0.5f, segments);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Primitives::Capsule(int segments, int rings) {
    rings = std::max(rings, 2);
    const float r = 0.5f, straight = 1;
    // A quarter circle of radius 0.5 is about 0.785 long, which makes the whole outline about
    // 2.571.
    const float cap = kPi * r / 2, length = 2 * cap + straight;
    MeshBuilder b;
    // v runs along the outline at even arc length: bottom cap, side, top cap.
    auto outline = [=](float v) {
        // For v = 0.5, s is about 1.285 and falls on the straight side, giving y = -0.5 + (1.285 -
        // 0.785) = 0, the middle of the capsule.
        float s = v * length;
        if (s < cap) {
            float theta = -kPi / 2 + s / r;
            return Vector2(r * std::cos(theta), -straight / 2 + r * std::sin(theta));
        }
        if (s <= cap + straight) return Vector2(r, -straight / 2 + (s - cap));
        float theta = (s - cap - straight) / r;
        return Vector2(r * std::cos(theta), straight / 2 + r * std::sin(theta));
    };
    b.AddSurface(
        [=](float u, float v) {
            Vector2 p = outline(v);
            // Rounding can make the cosine at a pole slightly negative, which would put the point
            // on the opposite side of the axis.
            return AroundY(u, std::max(p.x, 0.0f), p.y);
        },
        std::max(segments, 3), 2 * rings + 2);
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> Primitives::Plane(int cells) {
    cells = std::max(cells, 1);
    MeshBuilder b;
    // Spans -5 to 5 on x and z whatever the cell count, which changes only how finely the plane is
    // divided.
    b.AddSurface([](float u, float v) { return Vector3(10 * u - 5, 0, 10 * v - 5); }, cells, cells);
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad() {
    MeshBuilder b;
    b.AddSurface([](float u, float v) { return Vector3(u - 0.5f, v - 0.5f, 0); }, 1, 1);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> Primitives::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return Quad();
    }
    // Reached only by a value outside the enumerators, which then gets a cube.
    return Cube();
}

GameObject* Primitives::CreateObject(PrimitiveType type, std::string name, Transform* parent) {
    // Built once, on the first call. Editing it through sharedMaterial changes each object that
    // still uses it; MeshRenderer::material() gives an object its own copy.
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return m;
    }();
    auto* object = GameObject::Create(name.empty() ? Name(type) : std::move(name), parent);
    auto mesh = Create(type);
    object->AddComponent<MeshFilter>()->mesh = mesh;
    object->AddComponent<MeshRenderer>()->sharedMaterial = material;
    switch (type) {
        case PrimitiveType::Cube:
            object->AddComponent<BoxCollider>();
            break;
        case PrimitiveType::Sphere:
            object->AddComponent<SphereCollider>();
            break;
        // Both round shapes take a capsule collider, so a cylinder's flat ends are not matched
        // exactly in collisions.
        case PrimitiveType::Cylinder:
        case PrimitiveType::Capsule:
            object->AddComponent<CapsuleCollider>();
            break;
        case PrimitiveType::Plane:
        case PrimitiveType::Quad:
            // The flat shapes collide with the very mesh they show, so filter and collider share
            // ownership of it.
            object->AddComponent<MeshCollider>()->sharedMesh = mesh;
            break;
    }
    return object;
}

}  // namespace engine
