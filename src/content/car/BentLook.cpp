#include "content/car/BentLook.h"

#include <algorithm>
#include <memory>

#include "platform/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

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
        float t = std::clamp(glm::dot(p - fixedEdge, across) / span, 0.0f, 1.0f);
        p += spring * (t * t);
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    filter->mesh = mesh;
    if (auto* collider = part.GetComponent<engine::MeshCollider>()) collider->sharedMesh = mesh;
    if (auto* renderer = part.GetComponent<engine::MeshRenderer>()) {
        engine::Material* paint = renderer->material();
        paint->color = engine::Color(paint->color.r * kDull, paint->color.g * kDull, paint->color.b * kDull,
                                     paint->color.a);
    }
}

}  // namespace content
