#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Camera;
}

namespace content {

// A few scenery tiles that step along x with the camera, so a row of any length looks furnished
// while only the tiles around the view exist.
class RowTiles : public engine::Component {
  public:
    std::vector<engine::Transform*> tiles;
    float tileLength = 20;

    void LateUpdate() override;

  private:
    engine::Ref<engine::Camera> camera_;
    float placedAt_ = 1e30f;  // the first tile's place, so an unchanged view moves nothing
};

}  // namespace content
