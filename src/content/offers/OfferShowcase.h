#pragma once

#include "platform/Component.h"

class OneTimeOffersManage;

namespace content {

// The offered car, restored and turning on the level's stand while the offer is open; it leaves
// the stand to the wreck as soon as the offer is taken or the screen closes.
class OfferShowcase : public engine::Component {
  public:
    OneTimeOffersManage* offer = nullptr;
    float degreesPerSecond = 24;

    void Update() override;
};

}  // namespace content
