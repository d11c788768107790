#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// Shows the ride offer when a level ends on its end screen instead of going to the sale.
class RideOfferPrompt : public engine::Component {
  public:
    engine::GameObject* panel = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content
