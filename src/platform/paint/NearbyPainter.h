#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/paint/PaintBrush.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class PaintableTexture;
struct RaycastHit;

// Paints, every frame while enabled, the paintable surface just ahead of the tool it sits on: a
// short cast along the tool's axis finds the surface, and the hit's texture coordinate places the
// brush. Only mesh colliders that are not convex report texture coordinates, so only their
// surfaces take paint.
class NearbyPainter : public Component {
  public:
    PaintBrush brush;
    // Axis in the tool's own frame; the tools are placed with up along the surface normal.
    Vector3 localDirection{0, -1, 0};
    // The cast starts this far behind the tool, so a tool resting on the surface still finds it.
    float castBack = 0.05f;
    // How far ahead of the tool a surface still takes paint.
    float castLength = 0.2f;
    // 0: a ray; above 0: a sphere cast of that radius.
    float castRadius = 0;
    int layerMask = LayerMask::kDefaultRaycastLayers;
    // Largest gap between stamps along a stroke, as a share of the brush diameter.
    float spacing = 0.25f;

    void LateUpdate() override;
    void OnDisable() override;
    // Paints once at the surface ahead now; false when nothing paintable is there.
    bool PaintOnce();

  private:
    struct StrokePoint {
        PaintableTexture* target = nullptr;
        int triangle = -1;
        Vector2 texel{0};
        Vector3 point{0};
    };

    bool Cast(RaycastHit& hit) const;
    bool Continues(const StrokePoint& next, float texelsPerUnit) const;
    void StampAlong(const StrokePoint& next, float radius);

    StrokePoint last_;
};

}  // namespace engine
