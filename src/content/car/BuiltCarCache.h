#pragma once

#include <memory>
#include <vector>

#include "content/car/CarKit.h"
#include "content/car/CarModel.h"
#include "platform/MathTypes.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace content {

// What building one car part made that depends only on the car: its mesh (origin moved to its
// middle), a coarser one to collide with where it has one, where that middle was, and its baked texture (none
// for small parts).
struct BuiltPart {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Mesh> hits;  // what its collider uses when not the mesh itself
    engine::Vector3 center{0};
    std::shared_ptr<engine::Texture> texture;
};

// The parts of one car, in the order the kit makes them.
struct BuiltCar {
    std::vector<BuiltPart> parts;
    std::shared_ptr<engine::Mesh> screw, nut;
    size_t Bytes() const;
};

// Cars built lately, so building the same car again (the purchase row on every visit, a level's
// car and then its sale) skips the geometry and the bake. Every copy of a car shares these meshes
// and textures: nothing may write them (painting works on copies of the textures, and a mechanic
// that bends a mesh must bend its own copy).
class BuiltCarCache {
  public:
    // Enough for the purchase row (its wrecks at their lower density), a level's two cars and the
    // sale; more only held old cars and made memory grow with every car sold.
    static constexpr size_t kBudgetBytes = size_t(64) << 20;

    static std::shared_ptr<const BuiltCar> Find(const CarModel& model, const CarBuildOptions& options);
    // The same car (model, look, variant) built at any texel density: its meshes fit, its textures
    // do not.
    static std::shared_ptr<const BuiltCar> FindShape(const CarModel& model, const CarBuildOptions& options);
    static void Keep(const CarModel& model, const CarBuildOptions& options,
                     std::shared_ptr<const BuiltCar> car);
    static void Clear();
};

}  // namespace content
