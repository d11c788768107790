#pragma once

#include "content/car/CarModel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

class CarBodyShape;
class CarLayout;
class CarPaintShop;

struct CarBuildOptions {
    CarLook look = CarLook::Restored;
    // Wrecks come in several versions with their dents and rust in other places.
    int wreckVariant = 0;
    float texelsPerMetre = 110;
};

// Builds a car model out of separate parts, each its own object with a mesh, a material of its own
// and a collider, so that any stage can target it:
//
//   Car <n>
//     Body, Hood, Trunk, Door FL/FR (RL/RR), Front/Rear Bumper, Skirt L/R, windows, lamps, Grille,
//     Mirror L/R, Exhaust, Spoiler,
//     Wheel FL/FR/RL/RR -> Tyre, Rim, Nut 1..n,
//     "<part> Screws" -> Screw 1.. (where a part is fixed),
//     License Plate -> Plate Text -> Text   (always the last child)
//
// Painted parts have no children, so a paint stage can put its own under them. The car stands on
// the ground at its parent's origin, facing +z.
class CarKit {
  public:
    static engine::GameObject* Build(int modelNumber, CarLook look, engine::Transform* parent = nullptr);
    static engine::GameObject* Build(const CarModel& model, const CarBuildOptions& options,
                                     engine::Transform* parent = nullptr);
};

}  // namespace content
