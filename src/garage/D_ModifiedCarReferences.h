#pragma once

#include "platform/Component.h"

struct ModifiedData;
namespace engine {
class Text;
}

// A car for sale in the marketplace: its price sign and its customisation record, whose price is
// the car's price and whose bought flag marks it owned.
class D_ModifiedCarReferences : public engine::Component {
  public:
    engine::Text* priceText = nullptr;
    ModifiedData* modifiedData = nullptr;
};
