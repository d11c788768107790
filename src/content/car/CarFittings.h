#pragma once

#include <memory>

#include "content/car/CarModel.h"
#include "platform/MathTypes.h"

namespace engine {
class Mesh;
}

namespace content {

// Meshes of the parts that have shapes of their own, each around its object's origin. Wheel
// parts turn about the local x axis, with their outer face towards +x; screws and nuts are driven
// in along +z.
class CarFittings {
  public:
    static std::shared_ptr<engine::Mesh> Tyre(float radius, float rimRadius, float width);
    static std::shared_ptr<engine::Mesh> Rim(float rimRadius, float width, int spokes);
    // Coarse stand-ins for what bodies bump into: a loose part lying on a wheel is tested against
    // every triangle under it on each step, and nothing paints or cuts a wheel. Both lie within
    // the shown surfaces, so nothing rests on air.
    static std::shared_ptr<engine::Mesh> TyreHits(float radius, float rimRadius, float width);
    static std::shared_ptr<engine::Mesh> RimHits(float rimRadius, float width);
    static std::shared_ptr<engine::Mesh> Nut();
    static std::shared_ptr<engine::Mesh> Screw();
    // Housing of `size`, on an arm reaching back to the body (towards -x, or +x when left).
    static std::shared_ptr<engine::Mesh> Mirror(const engine::Vector3& size, bool left);
    // A tube of the given radius and length along z, open at its -z end.
    static std::shared_ptr<engine::Mesh> Exhaust(float radius, float length);
    // size: span across the car, chord, thickness.
    static std::shared_ptr<engine::Mesh> Spoiler(SpoilerStyle style, const engine::Vector3& size,
                                                 float standHeight);
    static std::shared_ptr<engine::Mesh> Plate(const engine::Vector3& size);

    // Where a wheel's nuts sit, in the wheel's frame, and the axial face they sit on.
    static engine::Vector3 NutPosition(float rimRadius, float width, int index, int count);
};

}  // namespace content
