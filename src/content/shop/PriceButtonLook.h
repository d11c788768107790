#pragma once

#include "core/stage/PhysicsType.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

class PhysicsShopManager;
namespace engine {
class Image;
}

namespace content {

// A tool level's price button: coloured while the spendable money covers the price, greyed when
// it does not. The button stays pressable, so a tap still answers with the shop's error sound.
class PriceButtonLook : public engine::Component {
  public:
    static const engine::Color kAffordable, kUnaffordable;

    PhysicsShopManager* shop = nullptr;
    PhysicsType tool = PhysicsType::grind;
    engine::Image* face = nullptr;
    engine::Image* shadow = nullptr;

    void Update() override;
    bool affordable() const { return affordable_; }

  private:
    bool affordable_ = true;
};

}  // namespace content
