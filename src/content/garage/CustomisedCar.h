#pragma once

#include <vector>

class ModifiedObject;
struct ModifiedData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// A car of the kit with its part variants and one customisable spot per part type, each fitting
// the record's saved variant. With markers the spots are the customisation scene's: a floating
// ball on a line with a screen button ("Marker <type>") that opens the part's shop.
class CustomisedCar {
  public:
    struct Built {
        engine::GameObject* car = nullptr;
        std::vector<ModifiedObject*> spots;
    };

    static Built Build(int model, ModifiedData& record, engine::Transform* parent, bool markers);
};

}  // namespace content
