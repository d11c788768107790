/*
 * Presses a few seeded dents into a private copy of a part's mesh. Apply gets the dents from
 * Scatter, moves the vertices along one shared direction by the depth CarPanels::DentDepth gives
 * at each, and hands the copy to ReshapedPart::Install, so the mesh it started from keeps its
 * shape.
 */
#include "content/car/DentedLook.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/car/CarPanels.h"
#include "content/car/ReshapedPart.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using engine::Vector3;

namespace content {
namespace {

constexpr float kMaxDepth = 0.07f;
constexpr float kMinDepth = 0.03f;
constexpr float kDull = 0.72f;  // paint brightness kept

// Advances `state` in place and returns a value from 0 up to, but not including, 1.
float Dice(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    return float((state >> 8) & 0xFFFFFF) / float(0x1000000);
}

// Dents centred on points of the mesh itself, so each one lands on the skin.
std::vector<Dent> Scatter(const engine::Mesh& mesh, unsigned seed) {
    std::vector<Dent> dents;
    const Vector3 size = mesh.bounds().size();
    const float thinnest = std::min({size.x, size.y, size.z});
    const float largest = std::max({size.x, size.y, size.z});
    // With a thinnest extent of 0.1 the depth is 0.035; 0.02 would give 0.007 and is raised to
    // 0.03, 0.5 is held at 0.07.
    const float depth = std::clamp(thinnest * DentedLook::kDepthShare, kMinDepth, kMaxDepth);
    unsigned state = seed * 2654435761u + 12345u;
    for (int i = 0; i < DentedLook::kDents && !mesh.positions.empty(); ++i) {
        size_t at = size_t(Dice(state) * float(mesh.positions.size())) % mesh.positions.size();
        // Braces evaluate left to right, so the two rolls keep their order and a seed repeats its
        // dents.
        dents.push_back({mesh.positions[at], largest * (0.08f + 0.05f * Dice(state)),
                         depth * (0.7f + 0.3f * Dice(state))});
    }
    return dents;
}

}  // namespace

void DentedLook::Apply(engine::GameObject& part, const Vector3& inward, unsigned seed) {
    auto* filter = part.GetComponent<engine::MeshFilter>();
    // A zero direction cannot be normalised; the part is left untouched.
    if (!filter || !filter->mesh || glm::length(inward) < 1e-6f) return;
    const Vector3 push = glm::normalize(inward);
    auto mesh = std::make_shared<engine::Mesh>(*filter->mesh);
    const std::vector<Dent> dents = Scatter(*mesh, seed);
    for (Vector3& p : mesh->positions) p += push * CarPanels::DentDepth(dents, p);
    if (engine::Material* paint = ReshapedPart::Install(part, *filter, mesh, kDull))
        paint->smoothness *= 0.5f;
}

}  // namespace content
