#pragma once

#include "platform/Component.h"

class offerGiftController;

namespace content {

// Shows the gift meter and plays this sale's step on the hub's second frame: the hub withdraws
// the meter in its own first frame.
class GiftMeterStart : public engine::Component {
public:
    offerGiftController* meter = nullptr;

    void Start() override;

private:
    engine::Routine Begin();
};

}  // namespace content
