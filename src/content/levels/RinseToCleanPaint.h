#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"

namespace engine {
class PaintableTexture;
class Texture;
}  // namespace engine

namespace content {

// On a wash stage: when it comes up, the foamed layers take the restored car's clean paint as
// their base, so that the water brings back clean paint, not the dirt the foam lifted. When the
// stage is over, the last flecks of foam on every target run off with the water.
class RinseToCleanPaint : public engine::Component {
  public:
    struct Layer {
        engine::PaintableTexture* layer = nullptr;
        std::shared_ptr<engine::Texture> clean;
    };
    std::vector<Layer> layers;

    void Awake() override;
    void OnDisable() override;
};

}  // namespace content
