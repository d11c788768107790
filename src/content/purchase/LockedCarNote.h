#pragma once

#include "platform/Component.h"

class PurchaseManager;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

// Under a car the player cannot buy yet, in place of the "Owned" badge: a car beyond the player's
// level shows its price and that the cars before it come first; one the money does not reach says
// so. Nothing shows for a car that can be bought, one already bought, or while a purchase runs.
class LockedCarNote : public engine::Component {
  public:
    static constexpr int kRestoreBeforeText = 73;
    static constexpr int kNotEnoughMoneyText = 60;

    PurchaseManager* hub = nullptr;
    engine::GameObject* note = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* restoreBefore = nullptr;  // the reason of a car beyond the level
    engine::GameObject* notEnoughMoney = nullptr;

    void Update() override;

  private:
    int shownCar_ = -1;
};

}  // namespace content
