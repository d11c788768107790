#pragma once

#include "platform/Component.h"

class offerGiftController;

namespace content {

// Shows the gift meter on the hub's second frame (the hub withdraws the meter in its own first
// frame), then, after a short pause to see where it stood, plays this sale's step.
class GiftMeterStart : public engine::Component {
  public:
    static constexpr float kPause = 0.3f;

    offerGiftController* meter = nullptr;

    void Start() override;

  private:
    engine::Routine Begin();
};

}  // namespace content
