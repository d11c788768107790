#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/car/CarLayout.h"
#include "platform/MathTypes.h"

namespace engine {
class Mesh;
}

namespace content {

class CarBodyShape;

// A dent pressed into the skin: depth at the centre, fading out over about one radius.
struct Dent {
    engine::Vector3 center;
    float radius;
    float depth;
};

// Meshes cut from the body's skin, in car space: the shell itself and the panels lying on it.
class CarPanels {
  public:
    static std::shared_ptr<engine::Mesh> Shell(const CarBodyShape& shape,
                                               const std::vector<PanelPatch>& recessed,
                                               const std::vector<Dent>& dents);
    static std::shared_ptr<engine::Mesh> Panel(const CarBodyShape& shape, const PanelPlan& plan,
                                               const std::vector<Dent>& dents);
    static float DentDepth(const std::vector<Dent>& dents, const engine::Vector3& p);
};

}  // namespace content
