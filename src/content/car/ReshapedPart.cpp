/*
 * Fits an already bent mesh to a part. Install derives normals and bounds again from the moved
 * vertices, hands the mesh to the filter and any mesh collider, then darkens the paint.
 */
#include "content/car/ReshapedPart.h"

#include "platform/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content {

engine::Material* ReshapedPart::Install(engine::GameObject& part, engine::MeshFilter& filter,
                                        const std::shared_ptr<engine::Mesh>& mesh, float kept) {
    // A reshaped part may be pushed through or torn open: it is drawn from both sides.
    mesh->backFacesHidden = false;
    // The mesh is changed here, so it must be the part's own copy.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    filter.mesh = mesh;
    if (auto* collider = part.GetComponent<engine::MeshCollider>()) collider->sharedMesh = mesh;
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    if (!renderer) return nullptr;
    engine::Material* paint = renderer->material();
    // Scales the present colour: 0.72 applied twice leaves about 0.52.
    paint->color =
        engine::Color(paint->color.r * kept, paint->color.g * kept, paint->color.b * kept, paint->color.a);
    return paint;
}

}  // namespace content
