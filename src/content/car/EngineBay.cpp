/*
 * Builds a small engine bay out of primitive shapes and returns the pieces a caller works with.
 * Build hangs everything under one scaled root, so the positions and sizes below it are in the
 * bay's own unscaled units, then adds a terminal, a socket and a waiting spot for each cable. A
 * terminal and its socket both take their colour from Solid with the same number, which is what
 * pairs them. Smoke and spark do not play on awake, so something else has to start them.
 */
#include "content/car/EngineBay.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

const Color kColours[] = {Color(0.86f, 0.12f, 0.1f, 1), Color(0.1f, 0.1f, 0.12f, 1),
                          Color(0.95f, 0.75f, 0.1f, 1), Color(0.15f, 0.45f, 0.9f, 1),
                          Color(0.2f, 0.7f, 0.3f, 1)};

std::shared_ptr<engine::Material> Finish(const Color& colour, float metallic = 0.2f) {
    auto m = std::make_shared<engine::Material>();
    m->color = colour;
    m->metallic = metallic;
    m->smoothness = 0.5f;
    return m;
}

GameObject* Shape(const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                  engine::Transform* parent, const Vector3& at, const Vector3& size,
                  const std::shared_ptr<engine::Material>& material) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->mesh = mesh;
    o->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    o->transform().SetLocalPosition(at);
    o->transform().SetLocalScale(size);
    return o;
}

engine::ParticleSystem* Effect(engine::Transform* parent, const char* name, const Color& from,
                               const Color& to, float speed, float size, bool loop) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalRotation(engine::Quat::Euler(-90, 0, 0));  // upwards
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = loop;
    ps->main.duration = loop ? 5 : 0.3f;
    ps->main.startLifetimeMin = 0.4f;
    ps->main.startLifetimeMax = loop ? 1.4f : 0.5f;
    ps->main.startSpeedMin = speed * 0.5f;
    ps->main.startSpeedMax = speed;
    ps->main.startSizeMin = size * 0.5f;
    ps->main.startSizeMax = size;
    ps->main.startColor = engine::MinMaxGradient(from, to);
    // In world space, particles already in flight stay where they are when the emitter moves.
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->shape.angle = loop ? 18 : 70;
    ps->shape.radius = 0.03f;
    ps->overLifetime.endAlpha = 0;
    ps->overLifetime.endSizeScale = loop ? 3 : 0.5f;
    ps->emission.rateOverTime = loop ? 30 : 120;
    return ps;
}

}  // namespace

Color EngineBay::CableColour(int n) {
    // Numbers start at 1 and the colours repeat after five: 1 and 6 both give index 0. The added 5
    // keeps 0 in range too, as index 4; n must not go below -4.
    return kColours[(n - 1 + 5) % 5];
}

std::shared_ptr<engine::Material> EngineBay::Solid(int n) {
    return Finish(CableColour(n), 0.4f);
}

// Blended over what lies behind, so a head away from its own socket reads as not fitting yet.
std::shared_ptr<engine::Material> EngineBay::SeeThrough(int n) {
    Color c = CableColour(n);
    c.a = 0.35f;
    auto m = Finish(c, 0.1f);
    m->SetInt("_SrcBlend", 5);
    m->SetInt("_DstBlend", 10);
    // Without depth writes the see-through head does not hide things drawn after it that lie
    // behind it.
    m->SetInt("_ZWrite", 0);
    m->EnableKeyword("_ALPHABLEND_ON");
    m->renderQueue = 3000;
    return m;
}

EngineBay::Parts EngineBay::Build(engine::Transform* parent, const Vector3& centre, int cables) {
    Parts parts;
    auto cube = engine::Primitives::Cube();
    auto cylinder = engine::Primitives::Cylinder(20);
    parts.root = GameObject::Create("Engine Bay", parent);
    parts.root->transform().SetLocalPosition(centre);
    // A child at x 0.2 therefore stands 0.3 from the centre in the parent's units.
    parts.root->transform().SetLocalScale(engine::Vector3(kScale));
    engine::Transform* bay = &parts.root->transform();

    auto iron = Finish(Color(0.3f, 0.31f, 0.33f, 1), 0.7f);
    auto alloy = Finish(Color(0.62f, 0.64f, 0.67f, 1), 0.8f);
    // The block spans x from -0.03 to 0.43 and its top is at 0.1. The terminals at x 0 and height
    // 0.11 depend on that, so move them together.
    Shape(cube, "Engine Block", bay, {0.2f, -0.02f, 0.02f}, {0.46f, 0.24f, 0.44f}, iron);
    Shape(cube, "Rocker Cover", bay, {0.2f, 0.12f, 0.02f}, {0.36f, 0.05f, 0.38f},
          Finish(Color(0.75f, 0.1f, 0.08f, 1)));
    Shape(cylinder, "Air Filter", bay, {0.2f, 0.17f, 0.02f}, {0.2f, 0.02f, 0.2f}, alloy);

    parts.engine = GameObject::Create("Engine", bay);
    parts.battery = GameObject::Create("Battery", bay);
    Shape(cube, "Battery Case", bay, {-0.36f, 0, 0}, {0.22f, 0.2f, 0.34f},
          Finish(Color(0.12f, 0.13f, 0.15f, 1)));
    Shape(cube, "Battery Label", bay, {-0.36f, 0.101f, 0}, {0.16f, 0.004f, 0.1f},
          Finish(Color(0.95f, 0.8f, 0.1f, 1)));
    // Spreads the terminals over 0.24: four cables give a step of 0.08 and z of -0.12, -0.04, 0.04
    // and 0.12. The max avoids dividing by zero for a single cable, which sits at 0.
    const float step = 0.24f / static_cast<float>(std::max(cables - 1, 1));
    for (int k = 0; k < cables; ++k) {
        float z = cables > 1 ? -0.12f + step * k : 0;
        // On the block's top edge by the battery, so the cables run over the bay, not through it.
        Shape(cylinder, "Terminal " + std::to_string(k + 1), &parts.engine->transform(), {0.0f, 0.11f, z},
              {0.045f, 0.02f, 0.045f}, Solid(k + 1));
        // The discs lie just above the case top at 0.1, and the factor 0.9 draws the outermost in
        // to z 0.108, well inside the case's half depth of 0.17.
        GameObject* socket =
            Shape(cylinder, "Socket " + std::to_string(k + 1), &parts.battery->transform(),
                  {-0.36f, kSocketHeight - 0.01f, z * 0.9f}, {0.055f, 0.012f, 0.055f}, Solid(k + 1));
        // The box is measured in the socket's own scaled frame: 1.6 * 0.055 makes it 0.088 wide
        // and 4 * 0.012 makes it 0.048 high in bay units.
        auto* box = socket->AddComponent<engine::BoxCollider>();
        box->size = {1.6f, 4, 1.6f};  // a little wider than the disc, for a finger
        // A row in front of the block, whose front face is at z 0.24: x runs -0.12, 0.04, 0.2,
        // 0.36. These are unscaled bay coordinates, so they need the root's transform to become
        // world points.
        parts.headSpots.push_back({-0.12f + 0.16f * static_cast<float>(k), kSocketHeight, 0.32f});
    }
    // The heads slide on a plane at the sockets' height, across the bay.
    GameObject* surface = GameObject::Create("Cable Surface", bay);
    surface->SetLayer(kSurfaceLayer);
    surface->transform().SetLocalPosition({0, kSocketHeight, 0.05f});
    surface->AddComponent<engine::BoxCollider>()->size = {1.4f, 0.002f, 1.0f};
    parts.surface = surface;

    parts.smoke = Effect(bay, "Battery Smoke", Color(0.35f, 0.35f, 0.36f, 0.9f),
                         Color(0.7f, 0.7f, 0.72f, 0.7f), 0.5f, 0.12f, true);
    parts.smoke->transform().SetLocalPosition({-0.36f, 0.12f, 0});
    // One spark serves all the sockets and is left at the bay's origin here, so it has to be moved
    // to a plug before it plays.
    parts.spark =
        Effect(bay, "Plug Spark", Color(1, 0.9f, 0.4f, 1), Color(1, 0.6f, 0.1f, 1), 1.5f, 0.02f, false);
    return parts;
}

}  // namespace content
