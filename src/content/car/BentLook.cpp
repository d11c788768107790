/*
 * Bends a copy of the part's mesh and installs it with dulled paint, leaving the mesh it started
 * from unchanged. Without a mesh, or with a near-zero direction that cannot be normalised, it does
 * nothing.
 */
#include "content/car/BentLook.h"

#include <algorithm>
#include <memory>

#include "content/car/ReshapedPart.h"
#include "platform/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

using engine::Vector3;

namespace content {
namespace {
constexpr float kDull = 0.8f;  // paint brightness kept
}

void BentLook::Apply(engine::GameObject& part, const Vector3& fixedEdge, const Vector3& along,
                     const Vector3& bend, float amount) {
    auto* filter = part.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh || glm::length(along) < 1e-6f || glm::length(bend) < 1e-6f) return;
    auto mesh = std::make_shared<engine::Mesh>(*filter->mesh);
    const Vector3 across = glm::normalize(along);
    float span = 0;
    for (const Vector3& p : mesh->positions) span = std::max(span, glm::dot(p - fixedEdge, across));
    if (span <= 0) return;
    const Vector3 spring = glm::normalize(bend) * amount;
    for (Vector3& p : mesh->positions) {
        // Squaring t keeps the fixed edge flat and curves the rest: with an amount of 0.2, a point
        // halfway moves 0.05. Points behind the edge clamp to 0 and stay put.
        float t = std::clamp(glm::dot(p - fixedEdge, across) / span, 0.0f, 1.0f);
        p += spring * (t * t);
    }
    ReshapedPart::Install(part, *filter, mesh, kDull);
}

}  // namespace content
