/*
 * Builds a scraper for each tool level, all in the same pose, and returns their records in level
 * order. Each tool object holds a leaning model made of cubes and, beside it, a flake emitter that
 * the record points to. The tool's origin is the contact point on the seam, and the pieces are
 * measured from there.
 */
#include "content/levels/Scraper.h"

#include <memory>
#include <string>

#include "content/levels/ToolDebris.h"
#include "content/levels/ToolPiece.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace content {
namespace {

// What differs between levels, apart from the motor that Build adds to the last one; the position
// in the table below is the tool level.
struct Look {
    const char* name;
    Color handle, blade;
    float bladeWidth;
};

const Look kLooks[Scraper::kToolLevels] = {
    {"Putty Knife", Color(0.55f, 0.36f, 0.2f, 1), Color(0.7f, 0.71f, 0.73f, 1), 0.06f},
    {"Pro Scraper", Color(0.8f, 0.12f, 0.1f, 1), Color(0.8f, 0.81f, 0.83f, 1), 0.08f},
    {"Power Scraper", Color(0.85f, 0.86f, 0.9f, 1), Color(0.95f, 0.8f, 0.3f, 1), 0.1f},
};

const ToolDebris::Spray kFlakes = {
    0.4f, 0.8f, 0.4f, 0.9f, 0.008f, 0.02f, Color(0.45f, 0.22f, 0.1f, 1), Color(0.75f, 0.42f, 0.2f, 1), 1};

// Makes a fresh material on each call, so no two pieces share one. The cube is one unit across, so
// the scale is the size in metres.
void Piece(const std::string& name, engine::Transform* parent, const Color& color, float metallic,
           const Vector3& at, const Vector3& scale, const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->metallic = metallic;
    GameObject* piece = ToolPiece::Add(engine::Primitives::Cube(), name, parent, material, at, scale);
    piece->transform().SetLocalRotation(rotation);
}

}  // namespace

std::vector<ScrapeLevelData> Scraper::Build(engine::Transform* stage, const Vector3& at,
                                            const Quaternion& facing, const Vector3& normal) {
    std::vector<ScrapeLevelData> levels;
    // Brings the world normal into the tool's own frame, where the children are turned. With a
    // facing rolled 90 degrees about z, a normal of (0, 1, 0) becomes (1, 0, 0).
    const Vector3 up = glm::inverse(facing) * normal;
    for (int level = 0; level < kToolLevels; ++level) {
        const Look& look = kLooks[level];
        ScrapeLevelData record;
        record.levelID = level;
        record.meshObj = GameObject::Create(look.name, stage);
        engine::Transform* tool = &record.meshObj->transform();
        tool->SetPositionAndRotation(at, facing);
        // Leaning back against the way it travels, the blade's edge on the seam.
        GameObject* model = GameObject::Create("Mesh", tool);
        // The right-hand turn applies first: the model leans 35 degrees about its own x axis, and
        // the result is then stood up along the normal.
        model->transform().SetLocalRotation(engine::Quat::FromToRotation(engine::kUp, up) *
                                            engine::Quat::Euler(-35, 0, 0));
        engine::Transform* m = &model->transform();
        // Centred at half its height, the blade spans 0 to 0.05, which puts its edge on the
        // origin. The handle spans 0.05 to 0.19 and so starts where the blade ends.
        Piece("Blade", m, look.blade, 0.9f, {0, 0.025f, 0}, {look.bladeWidth, 0.05f, 0.004f});
        Piece("Handle", m, look.handle, 0.2f, {0, 0.12f, 0}, {0.03f, 0.14f, 0.024f});
        if (level == 2)
            Piece("Motor", m, Color(0.15f, 0.15f, 0.17f, 1), 0.5f, {0, 0.2f, -0.02f}, {0.05f, 0.06f, 0.05f});

        GameObject* flakes = GameObject::Create("Flakes", tool);
        flakes->transform().SetLocalRotation(engine::Quat::FromToRotation(engine::kForward, up));
        auto* effect = ToolDebris::Add(*flakes, kFlakes);
        effect->shape.angle = 50;
        // Nothing flies until the rate is raised through the record's pointer.
        effect->emission.rateOverTime = 0;
        record.parcacikPart = effect;
        levels.push_back(record);
    }
    return levels;
}

}  // namespace content
