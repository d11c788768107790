/*
 * Creates a renderer's own material on the first request and returns that same one afterwards.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"

namespace engine {

Material* MeshRenderer::material() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        // Both pointers now name the copy, so edits through either leave the original material
        // untouched.
        sharedMaterial = ownMaterial_;
    }
    return ownMaterial_.get();
}

}  // namespace engine
