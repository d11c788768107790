#pragma once

#include <cstdint>

#include "platform/Component.h"

class PhysicsShopManager;
namespace engine {
class Text;
}

namespace content {

// The shop sheet's money chip: what the player may spend on tools, kept current while it shows.
class SpendableMoneyText : public engine::Component {
  public:
    PhysicsShopManager* shop = nullptr;
    engine::Text* text = nullptr;

    void Update() override;

  private:
    uint64_t shown_ = UINT64_MAX;
};

}  // namespace content
