#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/car/CarModel.h"
#include "platform/MathTypes.h"

namespace content {

// The cutting lines a laser stage follows: on the parts a level cuts loose, a chain of points
// just above the panel, in the car's own frame, in cutting order.
//   Hood, Trunk: across the lid along its hinge, where the rust eats the seam;
//   doors: along the rusted lower third, rear to front.
struct CutLine {
    std::vector<engine::Vector3> points;
    engine::Vector3 normal{0, 1, 0};  // out of the panel, the way the torch points back along
};

class CarCutLines {
  public:
    static constexpr float kLift = 0.012f;  // above the panel's skin, so marks and strips show
    static constexpr int kPoints = 7;

    // Nothing for a part that has no cutting line on this model.
    static std::optional<CutLine> For(const CarModel& model, const std::string& part);
    // The parts of this model that have one, for the catalogue's messages.
    static std::vector<std::string> Parts(const CarModel& model);
};

}  // namespace content
