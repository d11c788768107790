#pragma once

#include <memory>

#include "platform/Component.h"

namespace engine {

class Material;

// Draws the object's MeshFilter mesh with a material. sharedMaterial is shared with other
// renderers; material() makes (once) and returns this renderer's own copy.
class MeshRenderer : public Component {
  public:
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    int sortingOrder = 0;

    Material* material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    const std::shared_ptr<Material>& activeMaterial() const {
        return ownMaterial_ ? ownMaterial_ : sharedMaterial;
    }

  private:
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace engine
