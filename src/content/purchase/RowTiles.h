#pragma once

#include <vector>

#include "platform/Component.h"

namespace content {

// A few scenery tiles that step along x with the camera, so a row of any length looks furnished
// while only the tiles around the view exist.
class RowTiles : public engine::Component {
public:
    std::vector<engine::Transform*> tiles;
    float tileLength = 20;

    void LateUpdate() override;
};

}  // namespace content
