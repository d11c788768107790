#pragma once

#include <memory>

#include "platform/Component.h"

namespace engine {

class Mesh;

// The mesh an object shows (and that mesh colliders may share).
class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
