/*
 * Makes the pieces that tool models are put together from, each a child object with a mesh, a
 * material and a place in its parent's frame.
 */
#include "content/levels/ToolPiece.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content {

engine::GameObject* ToolPiece::Add(const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                                   engine::Transform* parent,
                                   const std::shared_ptr<engine::Material>& material,
                                   const engine::Vector3& at, const engine::Vector3& scale) {
    engine::GameObject* piece = engine::GameObject::Create(name, parent);
    piece->AddComponent<engine::MeshFilter>()->mesh = mesh;
    // The material is shared, not copied: pieces given the same pointer all change when its colour
    // does.
    piece->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    piece->transform().SetLocalPosition(at);
    piece->transform().SetLocalScale(scale);
    return piece;
}

std::shared_ptr<engine::Material> ToolPiece::Finish(const engine::Color& color, float metallic,
                                                    float smoothness) {
    // Each call makes a new material, so call it once per finish and pass the result to each piece
    // that should wear it.
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    m->metallic = metallic;
    m->smoothness = smoothness;
    return m;
}

}  // namespace content
