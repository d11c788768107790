#include "platform/paint/NearbyPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

// Two hits on different triangles belong to one stroke when the texture path between them is
// about as long as the surface path: on a seam between UV charts it is much longer.
constexpr float kSeamStretch = 1.5f;
constexpr float kSeamSlackTexels = 1;

}  // namespace

void NearbyPainter::LateUpdate() {
    PaintOnce();
}

void NearbyPainter::OnDisable() {
    last_ = {};
}

bool NearbyPainter::Cast(RaycastHit& hit) const {
    Vector3 dir = transform().TransformDirection(localDirection);
    if (!(glm::length(dir) > 0)) return false;
    dir = glm::normalize(dir);
    const Vector3 origin = transform().position() - dir * castBack;
    const float distance = castBack + castLength;
    if (castRadius > 0) return Physics::SphereCast(origin, castRadius, dir, hit, distance, layerMask);
    return Physics::Raycast(origin, dir, hit, distance, layerMask);
}

bool NearbyPainter::PaintOnce() {
    RaycastHit hit;
    PaintableTexture* target = nullptr;
    if (Cast(hit) && hit.collider && hit.triangleIndex >= 0)
        target = hit.collider->GetComponent<PaintableTexture>();
    if (!target || !target->isActiveAndEnabled()) {
        last_ = {};
        return false;
    }
    const float texelsPerUnit = target->TexelsPerWorldUnit(hit.triangleIndex);
    const StrokePoint next{target, hit.triangleIndex,
                           hit.textureCoord * Vector2(target->width(), target->height()), hit.point};
    const float radius = brush.size * 0.5f * texelsPerUnit;
    if (Continues(next, texelsPerUnit)) StampAlong(next, radius);
    target->Stamp(hit.textureCoord, radius, brush);
    last_ = next;
    return true;
}

bool NearbyPainter::Continues(const StrokePoint& next, float texelsPerUnit) const {
    if (next.target != last_.target) return false;
    if (next.triangle == last_.triangle) return true;
    const float onTexture = glm::length(next.texel - last_.texel);
    const float onSurface = glm::length(next.point - last_.point) * texelsPerUnit;
    return onTexture <= onSurface * kSeamStretch + kSeamSlackTexels;
}

// The stamps between the last hit and this one, so that a tool moving faster than a brush width
// per frame still leaves an unbroken stroke.
void NearbyPainter::StampAlong(const StrokePoint& next, float radius) {
    const float step = std::max(2 * radius * spacing, 1.0f);
    const Vector2 delta = next.texel - last_.texel;
    const float length = glm::length(delta);
    const int gaps = static_cast<int>(std::ceil(length / step));
    const Vector2 size(next.target->width(), next.target->height());
    for (int i = 1; i < gaps; ++i)
        next.target->Stamp((last_.texel + delta * (float(i) / gaps)) / size, radius, brush);
}

}  // namespace engine
