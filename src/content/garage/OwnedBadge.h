#pragma once

#include "platform/Component.h"

class D_ModifiedCarReferences;
namespace engine {
class GameObject;
}

namespace content {

// The "Owned" ribbon on a marketplace car's price sign, shown while the car's record marks it
// bought, so a car already owned never looks as if it were still for sale.
class OwnedBadge : public engine::Component {
  public:
    D_ModifiedCarReferences* car = nullptr;
    engine::GameObject* ribbon = nullptr;

    void LateUpdate() override;
};

}  // namespace content
