#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/car/BuiltCarCache.h"
#include "content/car/CarKit.h"
#include "content/car/CarModel.h"
#include "content/car/CarPanels.h"
#include "content/car/CarPlan.h"

namespace engine {
class Mesh;
}

namespace content {

// The meshes a car is built with the first time: every part's in the order the kit adds the parts
// (no textures yet), then the screw's and the nut's.
struct CarMeshSet {
    std::vector<BuiltPart> parts;
    std::shared_ptr<engine::Mesh> screw, nut;

    // The meshes are kept for the rest of the run: copies made by the calling thread live in its
    // heap instead of leaving holes in a worker's.
    void CopyHere();
};

// Makes the meshes of one car. The dents are drawn from the car's own dice in the order the kit
// adds the parts, so a car comes out the same on whichever thread and at whatever time it is made.
class CarMeshMaker {
  public:
    CarMeshMaker(const CarModel& model, const CarBuildOptions& options);

    // Every mesh side by side on the bake workers; skip, when set and true, stops the rest early.
    CarMeshSet Make(const std::function<bool()>& skip = {});

  private:
    using MeshMaker = std::function<std::shared_ptr<engine::Mesh>()>;
    struct PartMaker {
        MeshMaker make;
        MeshMaker makeHits;  // none: the part collides through its mesh
    };

    bool wreck() const { return options_.look == CarLook::Wreck; }
    std::vector<Dent> BodyDents();
    std::vector<Dent> PanelDents(const PanelPlan& plan);
    std::vector<PartMaker> PartMakers();
    MeshMaker FittingMaker(const FittingPlan& plan) const;
    static BuiltPart Made(const PartMaker& maker);

    struct Dice {
        uint32_t state;
        float Next();
        float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    };

    CarModel model_;
    CarBuildOptions options_;
    std::shared_ptr<const CarPlan> plan_;
    Dice dice_;
};

}  // namespace content
