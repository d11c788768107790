#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace content {

// On a part variant that takes the place of the car's own part: the car's part hides while the
// variant shows, and comes back when another variant is fitted.
class StockPartSwap : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> stock;  // may go first when the scene ends

    void OnEnable() override { Swap(false); }
    void OnDisable() override { Swap(true); }

  private:
    void Swap(bool stockShown);
};

}  // namespace content
