#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace content {

// Gives the main camera this scenery's sky and the scene its ambient light while it is shown.
class SkyTint : public engine::Component {
  public:
    engine::Color top{0.3f, 0.5f, 0.8f, 1};
    engine::Color horizon{0.8f, 0.86f, 0.94f, 1};
    engine::Color ambientSky{0.62f, 0.64f, 0.7f, 1};
    engine::Color ambientGround{0.34f, 0.32f, 0.3f, 1};

    void OnEnable() override;
};

}  // namespace content
