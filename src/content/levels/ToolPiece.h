#pragma once

#include <memory>
#include <string>

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace content {

// One shaped part of a tool's model. No collider: nothing may catch on a tool.
class ToolPiece {
  public:
    static engine::GameObject* Add(const std::shared_ptr<engine::Mesh>& mesh, const std::string& name,
                                   engine::Transform* parent,
                                   const std::shared_ptr<engine::Material>& material,
                                   const engine::Vector3& at, const engine::Vector3& scale);
    // A plain material for a tool's piece.
    static std::shared_ptr<engine::Material> Finish(const engine::Color& color, float metallic,
                                                    float smoothness);
};

}  // namespace content
