#pragma once

#include "core/type_ModifiedData.h"
#include "platform/Component.h"

struct ModifiedData;
namespace engine {
class Transform;
}

// Fits a drift car with the parts its customisation record has chosen: under every part parent
// only the chosen variant stays shown.
class ModifiedDriftCar : public engine::Component {
  public:
    type_ModifiedData typeModifiedData = type_ModifiedData::none;
    ModifiedData* modifiedData = nullptr;
    engine::Transform* ExhaustParent = nullptr;
    engine::Transform* FrontBumperParent = nullptr;
    engine::Transform* SideBumperParent = nullptr;
    engine::Transform* RearBumperParent = nullptr;
    engine::Transform* HoodParent = nullptr;
    engine::Transform* SpoilerParent = nullptr;
    engine::Transform* SirenParent = nullptr;
    engine::Transform* flWheel = nullptr;
    engine::Transform* frWheel = nullptr;
    engine::Transform* rlWheel = nullptr;
    engine::Transform* rrWheel = nullptr;

    void PrepareCar();

  private:
    void Fit(engine::Transform* parent, type_ModifiedData type);
};
