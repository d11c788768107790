/*
 * Builds the tool models for the screw stage out of cylinders and cubes, then adds one dust effect
 * that all levels share. Every model is laid out along z with the working end at or near 0 and the
 * rest at negative z, so the pieces join up by using the same z where one ends and the next
 * begins. The records come back in level order, each pointing at its own model object.
 */
#include "content/levels/Screwdriver.h"

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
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

// Makes a new material on each call; pieces share one only where the same pointer is passed on.
std::shared_ptr<engine::Material> Finish(const Color& color, float metallic) {
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    m->metallic = metallic;
    m->smoothness = 0.6f;
    return m;
}

// A rod lying along z, from `from` back to `to` (both on the axis): the cylinder primitive stands
// two high along y. No collider, so the finger's rays reach the car behind it.
void Rod(GameObject& model, const char* name, float from, float to, float radius,
         const std::shared_ptr<engine::Material>& material) {
    GameObject* rod = GameObject::Create(name, &model.transform());
    rod->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cylinder(16);
    rod->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    // The middle of the rod: a shaft from 0 to -0.16 sits at -0.08.
    rod->transform().SetLocalPosition({0, 0, (from + to) * 0.5f});
    // Tips the cylinder's y axis over onto z, so the y scale below sets the length.
    rod->transform().SetLocalRotation(engine::Quat::Euler(90, 0, 0));
    // Half the length, as the cylinder is two high: 0.16 long gives a scale of 0.08. `from` must
    // be the larger z, or the scale turns negative.
    rod->transform().SetLocalScale({radius * 2, (from - to) * 0.5f, radius * 2});
}

// Takes the middle and the full size in metres, as the cube is one unit across. Like Rod, it adds
// no collider.
void Block(GameObject& model, const char* name, const Vector3& at, const Vector3& size,
           const std::shared_ptr<engine::Material>& material) {
    GameObject* block = GameObject::Create(name, &model.transform());
    block->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cube();
    block->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    block->transform().SetLocalPosition(at);
    block->transform().SetLocalScale(size);
}

// Indexed by tool level, in the same order as the cases in Model.
const char* const kNames[Screwdriver::kToolLevels] = {"Hand Screwdriver", "Cordless Drill", "Impact Wrench"};

}  // namespace

std::vector<ScrewLevelData> Screwdriver::Build(GameObject& tool) {
    std::vector<ScrewLevelData> levels;
    for (int level = 0; level < kToolLevels; ++level) levels.push_back(Model(tool, level));
    // Called once, outside the loop, so the tool has a single puff however many models hang under
    // it.
    AddEffect(tool);
    return levels;
}

ScrewLevelData Screwdriver::Model(GameObject& tool, int level) {
    ScrewLevelData record;
    record.levelID = level;
    record.meshObj = GameObject::Create(kNames[level], &tool.transform());
    GameObject& model = *record.meshObj;
    // Made for each level, since every one of the three has a steel piece at its tip.
    auto steel = Finish(Color(0.78f, 0.8f, 0.83f, 1), 0.9f);
    switch (level) {
        case 0: {
            // A red-handled screwdriver held straight behind the screw.
            Rod(model, "Shaft", 0, -0.16f, 0.006f, steel);
            // Starts where the shaft ends, which makes the whole tool 0.3 m long.
            Rod(model, "Handle", -0.16f, -0.3f, 0.022f, Finish(Color(0.82f, 0.12f, 0.1f, 1), 0.1f));
            break;
        }
        case 1: {
            // A yellow cordless drill: chuck and body behind the bit, the grip hanging below.
            auto body = Finish(Color(0.98f, 0.76f, 0.08f, 1), 0.2f);
            auto black = Finish(Color(0.1f, 0.1f, 0.11f, 1), 0.2f);
            Rod(model, "Bit", 0, -0.06f, 0.005f, steel);
            Rod(model, "Chuck", -0.06f, -0.11f, 0.02f, black);
            // Centred at -0.2 and 0.18 deep, the body spans -0.11 to -0.29, so its front meets the
            // back of the chuck.
            Block(model, "Body", {0, 0, -0.2f}, {0.06f, 0.07f, 0.18f}, body);
            // The grip's top is at -0.03 and the body's underside at -0.035, so they overlap
            // slightly and show no gap. The battery overlaps the grip's lower end in the same way.
            Block(model, "Grip", {0, -0.11f, -0.24f}, {0.045f, 0.16f, 0.05f}, black);
            Block(model, "Battery", {0, -0.2f, -0.24f}, {0.07f, 0.04f, 0.09f}, body);
            break;
        }
        default: {
            // A heavy impact wrench with a socket that fits over the nut.
            auto body = Finish(Color(0.16f, 0.17f, 0.2f, 1), 0.5f);
            auto accent = Finish(Color(0.1f, 0.55f, 0.85f, 1), 0.3f);
            // The one piece that reaches past the origin, by 5 mm, so that it closes around the
            // nut.
            Rod(model, "Socket", 0.005f, -0.05f, 0.018f, steel);
            Rod(model, "Anvil", -0.05f, -0.09f, 0.009f, steel);
            Rod(model, "Hammer Case", -0.09f, -0.2f, 0.04f, body);
            Rod(model, "Motor", -0.2f, -0.3f, 0.034f, accent);
            // Its top at -0.03 lies just inside the motor, whose radius is 0.034, so the two join
            // without a gap.
            Block(model, "Grip", {0, -0.12f, -0.26f}, {0.05f, 0.18f, 0.055f}, body);
            break;
        }
    }
    return record;
}

void Screwdriver::AddEffect(GameObject& tool) {
    GameObject* puff = GameObject::Create("Screw Dust", &tool.transform());
    puff->transform().SetLocalRotation(engine::Quat::Euler(0, 180, 0));  // back out of the screw hole
    auto* dust = puff->AddComponent<engine::ParticleSystem>();
    dust->main.startLifetimeMin = 0.2f;
    dust->main.startLifetimeMax = 0.4f;
    dust->main.startSpeedMin = 0.2f;
    dust->main.startSpeedMax = 0.5f;
    dust->main.startSizeMin = 0.01f;
    dust->main.startSizeMax = 0.025f;
    dust->main.startColor =
        engine::MinMaxGradient(Color(0.55f, 0.45f, 0.35f, 1), Color(0.8f, 0.72f, 0.6f, 1));
    // Dust already thrown stays where it is in the world when the tool moves on to another screw.
    dust->main.simulationSpace = engine::ParticleSimulationSpace::World;
    dust->shape.angle = 60;
    dust->shape.radius = 0.01f;
    // Each grain fades to nothing over its life instead of vanishing at once.
    dust->overLifetime.endAlpha = 0;
    dust->emission.rateOverTime = 0;  // the stage opens it while a screw turns
}

}  // namespace content
