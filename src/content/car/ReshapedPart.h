#pragma once

#include <memory>

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
}  // namespace engine

namespace content {

// What a damaged look does once it has bent its own copy of a part's mesh: the part shows it and
// collides with it, and its paint is dulled.
class ReshapedPart {
  public:
    // `kept`: the share of the paint's brightness left. Returns the part's paint, null without one.
    static engine::Material* Install(engine::GameObject& part, engine::MeshFilter& filter,
                                     const std::shared_ptr<engine::Mesh>& mesh, float kept);
};

}  // namespace content
