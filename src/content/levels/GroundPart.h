#pragma once

#include <memory>

#include "platform/Component.h"

namespace engine {
class Material;
}

namespace content {

// On a part a grind stage works on: the bare metal its coating covers. A later paint stage of the
// same part paints over that metal on the same layer.
class GroundPart : public engine::Component {
  public:
    std::shared_ptr<engine::Material> bareMetal;
};

}  // namespace content
